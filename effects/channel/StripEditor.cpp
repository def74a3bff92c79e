#include "effects/channel/StripEditor.h"

#include "CControl.h"
#include "core/PluginBase.h"
#include "effects/channel/StripLayout.h"

namespace hv::strip {

StripEditor::StripEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing,
                         int gtLoThr)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, layout, routing),
      gtLoThr(gtLoThr) {}

bool StripEditor::open(void* parent) {
  // Before the GTThresh pop-up exists, so its first text is right.
  gateLowRange = plugin->getParameter(gtLoThr) > 0.0f;
  return MeteredEditor::open(parent);
}

void StripEditor::controlTouched(CControl* control, bool show) {
  MeteredEditor::controlTouched(control, show);
  plugin->parameterTouched(control->getTag());
}

void* StripEditor::formatterUserData(int id) {
  return id == kUserDataGateLowRange ? &gateLowRange : nullptr;
}

void StripEditor::applyParameter(int index, float value) {
  MeteredEditor::applyParameter(index, value);
  if (index == gtLoThr) {
    gateLowRange = value > 0.0f;
    redrawPopups(kUserDataGateLowRange);
  }
}

}  // namespace hv::strip
