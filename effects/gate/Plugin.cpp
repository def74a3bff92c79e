#include "effects/gate/Plugin.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/gate/Editor.h"
#include "effects/gate/Layout.h"

namespace hv::gate {

const Variant& gateVariant() {
  static const Variant variant{
      .info = &gateInfo(),
      .parameters = {gateParameters(), kNumParams},
      .layout = &editorLayout(),
      .attack = kAttack,
      .release = kRelease,
      .hold = kHold,
      .ratio = -1,
  };
  return variant;
}

Plugin::Plugin(audioMasterCallback audioMaster, const Variant& variant)
    : KeyedPluginBase(audioMaster, *variant.info, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                      variant.parameters),
      variant(variant) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this, *variant.layout));
}

void Plugin::getParameterDisplay(VstInt32 index, char* text) {
  if (index != kThresh) {
    MeteredPluginBase::getParameterDisplay(index, text);
    return;
  }
  // The host text follows the stored LoThresh; the editor's pop-up its own flag.
  bool lowRange = v(kLoThresh) > 0.0f;
  char buffer[kFormatterCapacity];
  formatGateThreshold(v(kThresh), buffer, &lowRange);
  copyDisplayText(text, buffer);
}

}  // namespace hv::gate
