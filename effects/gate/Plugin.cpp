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
    : MeteredPluginBase(audioMaster, *variant.info, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}),
      variant(variant) {
  setParameterTable(variant.parameters);
  // Every rate-dependent field is valid before the host's first setSampleRate.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this, *variant.layout));
}

void Plugin::applySampleRate(float rate) {
  envelope.sampleRate = rate;
  for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  MeteredPluginBase::setSampleRate(rate);
  applySampleRate(rate);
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
  copyText(text, buffer, kDisplayTextMax);
}

void Plugin::refreshParameters() {
  MeteredPluginBase::refreshParameters();
  // Re-sent values arrive without a glide; the bypass fade keeps fading.
  for (int k = kSmoothTrim; k < kNumSmoothers; ++k) smoothers[k].jump = 1.0f;
}

}  // namespace hv::gate
