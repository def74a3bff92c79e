// An LED meter of two images of the meter's size: the lit LEDs (on image)
// and the dark ones (off image).
//
// Each redraw first applies the ballistics to the shown value and then draws
// it: the shown value rises at once to the value and falls by the decrease
// step per redraw. The value is limited to 0..1 (NaN as 0) first. Vertical:
// the off image covers the top part, int((1 - shown) * LEDs + 0.5) LEDs high,
// the on image the rest below; horizontal: the on image from the left.
//
// A meter whose shown value has not yet reached its value stays dirty, so the
// frame keeps redrawing it at each idle until it settles.
#pragma once

#include "CControl.h"

enum CVuMeterStyle : int32_t {
  kHorizontal = 1 << 0,
  kVertical = 1 << 1,
};

class CVuMeter : public CControl {
 public:
  CVuMeter(const CRect& size, CBitmap* onBitmap, CBitmap* offBitmap, int32_t nbLed,
           int32_t style = kVertical);
  ~CVuMeter() override;

  void draw(CDrawContext* context) override;
  bool isDirty() const override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new CVuMeter(*this); }

  void setDecreaseStepValue(float step) { decreaseValue = step; }
  float getDecreaseStepValue() const { return decreaseValue; }
  float getShownValue() const { return shownValue; }
  void setShownValue(float shown);
  int32_t getNbLed() const { return nbLed; }

 protected:
  CVuMeter(const CVuMeter& other);
  // value limited to 0..1, NaN as 0.
  float limitedValue() const;
  // Draws the given shown value (0..1) without changing anything.
  void drawMeter(CDrawContext* context, float shown);

  CBitmap* onBitmap;
  CBitmap* offBitmap;
  int32_t nbLed;
  int32_t style;
  float decreaseValue = 0.1f;
  float shownValue = 0.0f;
};
