// Switch controls with film-strip backgrounds. Each click is one edit with one
// report. A stored value outside the range shows the nearest frame; NaN shows
// the first.
#pragma once

#include "CControl.h"

// Two states stacked in the background (off on top, on below); a left click
// toggles between 0 and 1. Values of 0.5 and more show and count as on.
class COnOffButton : public CControl {
 public:
  COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
               int32_t style = 0);

  void draw(CDrawContext* context) override;
  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new COnOffButton(*this); }

 protected:
  COnOffButton(const COnOffButton& other) = default;
  int32_t style;
};

// n positions from top to bottom: position k of n has the value k / (n - 1).
// A press picks the position under the pointer; dragging moves it along.
class CVerticalSwitch : public CControl, public IMultiBitmapControl {
 public:
  CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                  CCoord heightOfOneImage, int32_t positions, CBitmap* background,
                  const CPoint& offset = CPoint());
  // Frames as high as the switch, one position per frame.
  CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                  const CPoint& offset = CPoint());

  void draw(CDrawContext* context) override;
  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
  void autoComputeHeightOfOneImage() override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new CVerticalSwitch(*this); }
  int32_t getPositions() const { return positions; }

 protected:
  CVerticalSwitch(const CVerticalSwitch& other);
  float valueAt(const CPoint& where) const;

  int32_t positions;
  CPoint offset;
  bool pressed = false;
};

// A two-frame image button: a left click toggles between 0 and 1.
class CMovieButton : public CControl, public IMultiBitmapControl {
 public:
  CMovieButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
               CBitmap* background, const CPoint& offset = CPoint());
  CMovieButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
               const CPoint& offset = CPoint());

  void draw(CDrawContext* context) override;
  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  void autoComputeHeightOfOneImage() override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new CMovieButton(*this); }

 protected:
  CMovieButton(const CMovieButton& other) = default;
  CPoint offset;
};
