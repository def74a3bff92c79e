// Knobs. CKnob holds the gestures, CAnimKnob draws a film strip.
//
// Gestures (left button):
// - drag: linear mode covers min..max over 200 pixels of travel up or right
//   (down and left go back); with Shift the travel is zoomFactor times longer
//   (20: 4000 pixels). Shift may change mid-drag without a jump.
// - Alt swaps the library-wide mode for the drag: linear becomes circular
//   (the value follows the pointer's angle over a 270 degree sweep from the
//   lower left to the lower right; the dead zone at the bottom holds the
//   nearer end) and circular becomes linear.
// - Control: back to the default value, no drag.
// - wheel: wheelInc per notch, a tenth of that with Shift.
// - arrow keys (up/right raise, down/left lower): like one wheel notch.
// A drag is one edit from press to release; wheel turns and keys are each one.
#pragma once

#include "CControl.h"

class CKnob : public CControl {
 public:
  CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background = nullptr);

  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
  bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
  int32_t onKeyDown(VstKeyCode& keyCode) override;
  bool isTypeOf(const char* className) const override;

  void setZoomFactor(float factor) { zoomFactor = factor; }
  float getZoomFactor() const { return zoomFactor; }
  // Pixels of linear travel for the whole range without Shift.
  static constexpr float kLinearRange = 200.0f;

 protected:
  CKnob(const CKnob& other);
  // Value of the pointer's angle around the centre (circular modes).
  float valueFromAngle(const CPoint& where) const;

 private:
  void dragLinear(const CPoint& where, const CButtonState& buttons);
  // The press itself may jump; a drag never flips across the dead zone.
  void dragCircular(const CPoint& where, bool jump);

  float zoomFactor = 20.0f;
  bool dragging = false;
  int32_t dragMode = kLinearMode;
  CPoint dragStart;
  float dragStartValue = 0.0f;
  float dragRange = kLinearRange;
  float lastAngleValue = 0.0f;
};

class CAnimKnob : public CKnob, public IMultiBitmapControl {
 public:
  // subPixmaps frames of heightOfOneImage pixels stacked in background.
  CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
            CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint());
  // Square frames as high as the knob; the count from the image height.
  CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
            const CPoint& offset = CPoint());

  void draw(CDrawContext* context) override;
  void autoComputeHeightOfOneImage() override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new CAnimKnob(*this); }

 protected:
  CAnimKnob(const CAnimKnob& other) = default;

  CPoint offset;
};
