/*
 * Implements the LED meter: the control's value is clamped, and each draw moves the shown value
 * toward it and paints the two bitmaps split at an LED boundary. isDirty compares the shown value
 * with the clamped value, so after a drop the meter keeps asking for redraws until the decay
 * reaches the value. Both bitmaps are referenced for the meter's lifetime, and copies take their
 * own references.
 */
#include "CVuMeter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CBitmap.h"

CVuMeter::CVuMeter(const CRect& viewSize, CBitmap* on, CBitmap* off, int32_t leds,
                   int32_t meterStyle)
    : CControl(viewSize), onBitmap(on), offBitmap(off), nbLed(leds), style(meterStyle) {
  if (onBitmap != nullptr) onBitmap->remember();
  if (offBitmap != nullptr) offBitmap->remember();
  // The meter only displays, so it takes no mouse input.
  setMouseEnabled(false);
}

CVuMeter::CVuMeter(const CVuMeter& other)
    : CControl(other),
      onBitmap(other.onBitmap),
      offBitmap(other.offBitmap),
      nbLed(other.nbLed),
      style(other.style),
      decreaseValue(other.decreaseValue),
      shownValue(other.shownValue) {
  if (onBitmap != nullptr) onBitmap->remember();
  if (offBitmap != nullptr) offBitmap->remember();
}

CVuMeter::~CVuMeter() {
  if (onBitmap != nullptr) onBitmap->forget();
  if (offBitmap != nullptr) offBitmap->forget();
}

float CVuMeter::limitedValue() const {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

void CVuMeter::setShownValue(float shown) {
  shownValue = std::isnan(shown) ? 0.0f : std::clamp(shown, 0.0f, 1.0f);
  setDirty(true);
}

bool CVuMeter::isDirty() const {
  // The meter stays dirty while the shown value differs from the value, which keeps the frame
  // redrawing it through the fall.
  return CControl::isDirty() || !hv::gui::sameValue(shownValue, limitedValue());
}

void CVuMeter::draw(CDrawContext* context) {
  // Example: shown 0.8, value 0.3 and step 0.1 give 0.7, then 0.6, and so on down to 0.3 over five
  // redraws. A value of 0.9 is shown at once.
  shownValue = std::max(limitedValue(), shownValue - decreaseValue);
  shownValue = std::max(shownValue, 0.0f);
  drawMeter(context, shownValue);
}

void CVuMeter::drawMeter(CDrawContext* context, float shown) {
  if (nbLed <= 0) return;
  shown = std::isnan(shown) ? 0.0f : std::clamp(shown, 0.0f, 1.0f);
  // Dark LEDs are rounded to the nearest whole number. With 10 LEDs and shown 0.37: (1 - 0.37) *
  // 10 + 0.5 = 6.8, so 6 are dark and 4 are lit.
  auto darkLeds = static_cast<int32_t>((1.0f - shown) * static_cast<float>(nbLed) + 0.5f);
  darkLeds = std::clamp(darkLeds, 0, nbLed);
  if ((style & kHorizontal) != 0) {
    // The edge falls on an LED boundary. A width of 100 with 10 LEDs and 6 dark puts it at left +
    // 40.
    CCoord edge = size.left + (size.width() * (nbLed - darkLeds)) / nbLed;
    CRect lit(size.left, size.top, edge, size.bottom);
    CRect dark(edge, size.top, size.right, size.bottom);
    if (onBitmap != nullptr && !lit.isEmpty()) onBitmap->draw(context, lit, CPoint());
    if (offBitmap != nullptr && !dark.isEmpty())
      offBitmap->draw(context, dark, CPoint(edge - size.left, 0));
    return;
  }
  // In vertical style the dark part is on top, so the edge lies darkLeds LEDs down from the top.
  CCoord edge = size.top + (size.height() * darkLeds) / nbLed;
  CRect dark(size.left, size.top, size.right, edge);
  CRect lit(size.left, edge, size.right, size.bottom);
  if (offBitmap != nullptr && !dark.isEmpty()) offBitmap->draw(context, dark, CPoint());
  if (onBitmap != nullptr && !lit.isEmpty())
    onBitmap->draw(context, lit, CPoint(0, edge - size.top));
}

bool CVuMeter::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CVuMeter") == 0) ||
         CControl::isTypeOf(className);
}
