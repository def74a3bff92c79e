/*
 * Passes every control change to the effect as automation. It also records the touched control's
 * tag and whether its pop-up should show, state that the editor's idle reads.
 */
#include "editor/ControlEditor.h"

#include "AudioEffectX.h"
#include "core/GlobalSettings.h"

namespace hv {

ControlEditor::ControlEditor(AudioEffect* effect) : AEffGUIEditor(effect) {}

void ControlEditor::valueChanged(CControl* control) {
  // The control is marked dirty even without an effect, so it still redraws.
  if (effect != nullptr) effect->setParameterAutomated(control->getTag(), control->getValue());
  control->setDirty();
}

void ControlEditor::controlTouched(CControl* control, bool show) {
  activeTag = control->getTag();
  showValue = show;
}

void ControlEditor::controlUntouched(CControl* /*control*/) { showValue = false; }

bool ControlEditor::takesFocusOnHover() const { return enableMouseWheel; }

}  // namespace hv
