#include "effects/gate/Editor.h"

#include "core/PluginBase.h"
#include "effects/gate/Layout.h"

namespace hv::gate {

Editor::Editor(PluginBase* plugin, const EditorLayout& layout)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, layout,
                    fourMeterRouting(kLoMeter)) {}

bool Editor::open(void* parent) {
  // Before the Thresh pop-up exists, so its first text is right.
  gateLowRange = plugin->getParameter(kLoThresh) > 0.0f;
  return MeteredEditor::open(parent);
}

void* Editor::formatterUserData(int id) {
  return id == kUserDataGateLowRange ? &gateLowRange : nullptr;
}

void Editor::applyParameter(int index, float value) {
  MeteredEditor::applyParameter(index, value);
  if (index == kLoThresh) {
    gateLowRange = value > 0.0f;
    redrawPopups(kUserDataGateLowRange);
  }
}

}  // namespace hv::gate
