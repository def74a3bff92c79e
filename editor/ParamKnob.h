// The film-strip knob of every continuous parameter: the toolkit's knob plus
// the double-click reset to the default and the reports that show and hide
// its value pop-up (through the editor's controlTouched/controlUntouched).
#pragma once

#include "CKnob.h"

namespace hv {

class ControlEditor;

class ParamKnob : public CAnimKnob {
 public:
  static constexpr int32_t kFrames = 101;
  static constexpr float kZoomFactor = 20.0f;
  static constexpr float kWheelStep = 0.025f;

  // Square frames as high as the knob is wide, stacked in `image`.
  ParamKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* image, float value,
            float defaultValue);

  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
  bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
  int32_t onKeyDown(VstKeyCode& keyCode) override;

 private:
  ControlEditor* editor() const;
  void resetToDefault();
};

}  // namespace hv
