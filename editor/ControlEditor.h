// Connects the toolkit's controls to the plug-in: every control change
// becomes host automation, and the editor remembers which control the user
// is working so that its idle can show or hide that control's value pop-up.
#pragma once

#include "AEffGUIEditor.h"
#include "CControl.h"

namespace hv {

class ControlEditor : public AEffGUIEditor, public CControlListener {
 public:
  explicit ControlEditor(AudioEffect* effect);

  // The plug-in stores the value and tells the host (setParameterAutomated).
  void valueChanged(CControl* control) override;
  // A knob was pressed, turned or keyed (show) or released (not show).
  virtual void controlTouched(CControl* control, bool show);
  // The pointer left the knob.
  virtual void controlUntouched(CControl* control);
  // The frame window takes the focus under the mouse while the library's
  // mouse-wheel setting is on.
  bool takesFocusOnHover() const override;

  int32_t getActiveTag() const { return activeTag; }
  bool getShowValue() const { return showValue; }

 protected:
  int32_t activeTag = 0;
  bool showValue = false;
};

}  // namespace hv
