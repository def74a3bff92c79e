#include "effects/channel/Editor.h"

#include "CControl.h"
#include "core/PluginBase.h"
#include "effects/channel/Layout.h"
#include "effects/channel/Parameters.h"

namespace hv::channel {
namespace {

constexpr MeterRouting kSixMeters = {
    .levels = {kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight},
    .reductions = {kMeterComp, kMeterLimiter},
    .loMeter = kLoMeter,
};

}  // namespace

Editor::Editor(PluginBase* plugin)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, editorLayout(), kSixMeters) {}

bool Editor::open(void* parent) {
  // Before the GTThresh pop-up exists, so its first text is right.
  gateLowRange = plugin->getParameter(kGTLoThr) > 0.0f;
  return MeteredEditor::open(parent);
}

void Editor::controlTouched(CControl* control, bool show) {
  MeteredEditor::controlTouched(control, show);
  plugin->parameterTouched(control->getTag());
}

void* Editor::formatterUserData(int id) {
  return id == kUserDataGateLowRange ? &gateLowRange : nullptr;
}

void Editor::applyParameter(int index, float value) {
  MeteredEditor::applyParameter(index, value);
  if (index == kGTLoThr) {
    gateLowRange = value > 0.0f;
    redrawPopups(kUserDataGateLowRange);
  }
}

}  // namespace hv::channel
