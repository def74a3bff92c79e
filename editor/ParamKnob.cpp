/*
 * Turns the toolkit's knob gestures into touch reports to the editor and adds a reset to the
 * default. A press with the left or right button (plain, or left with Shift or Alt), a wheel step
 * or an arrow key reports the knob touched. A release reports it let go, and leaving it reports it
 * untouched. Every handler ends in the toolkit's own, so dragging and stepping stay the toolkit's.
 */
#include "editor/ParamKnob.h"

#include "editor/ControlEditor.h"

namespace hv {

ParamKnob::ParamKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* image,
                     float value, float defaultValue)
    : CAnimKnob(size, listener, tag, kFrames, size.width(), image) {
  setValue(value);
  setDefaultValue(defaultValue);
  setZoomFactor(kZoomFactor);
  setWheelInc(kWheelStep);
}

// Null when there is no listener or it is not a ControlEditor, and every report below is then
// skipped.
ControlEditor* ParamKnob::editor() const { return dynamic_cast<ControlEditor*>(listener); }

void ParamKnob::resetToDefault() {
  beginEdit();
  const float old = value;
  value = defaultValue;
  // Only a real change is reported, so a double click on a knob already at its default sends
  // nothing between beginEdit and endEdit.
  if (!hv::gui::sameValue(old, value)) reportValue();
  endEdit();
}

CMouseEventResult ParamKnob::onMouseDown(CPoint& where, const CButtonState& buttons) {
  if (listener != nullptr) {
    // Whole combinations are compared, so a double click with a modifier held gets neither the
    // reset nor a touch report.
    if (buttons == (kLButton | kDoubleClick)) {
      resetToDefault();
    } else if (buttons == kLButton || buttons == kRButton || buttons == (kShift | kLButton) ||
               buttons == (kAlt | kLButton)) {
      if (ControlEditor* owner = editor()) owner->controlTouched(this, true);
    }
  }
  // The toolkit then starts the drag (from the default after a double click),
  // or resets on Control with left.
  return CAnimKnob::onMouseDown(where, buttons);
}

CMouseEventResult ParamKnob::onMouseUp(CPoint& where, const CButtonState& buttons) {
  if (ControlEditor* owner = editor()) owner->controlTouched(this, false);
  return CAnimKnob::onMouseUp(where, buttons);
}

CMouseEventResult ParamKnob::onMouseExited(CPoint& where, const CButtonState& buttons) {
  if (ControlEditor* owner = editor()) owner->controlUntouched(this);
  return CAnimKnob::onMouseExited(where, buttons);
}

bool ParamKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) {
  if (ControlEditor* owner = editor()) owner->controlTouched(this, true);
  return CAnimKnob::onWheel(where, distance, buttons);
}

int32_t ParamKnob::onKeyDown(VstKeyCode& keyCode) {
  const bool arrow = keyCode.virt == VKEY_LEFT || keyCode.virt == VKEY_UP ||
                     keyCode.virt == VKEY_RIGHT || keyCode.virt == VKEY_DOWN;
  if (arrow) {
    if (ControlEditor* owner = editor()) owner->controlTouched(this, true);
  }
  return CAnimKnob::onKeyDown(keyCode);
}

}  // namespace hv
