#include "editor/Meters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CDrawContext.h"

namespace hv {
namespace {

constexpr float kDbPerNeper = 8.685889f;     // 20 / ln(10)
constexpr float kNeperPerDb = 0.115129255f;  // ln(10) / 20

}  // namespace

LevelMeter::LevelMeter(const CRect& size, CBitmap* onImage, CBitmap* offImage, int32_t leds,
                       int32_t style)
    : CVuMeter(size, onImage, offImage, leds, style),
      floorDb(-static_cast<float>(leds)),
      floorDbWide(2.0f * floorDb),
      floorLevel(std::exp(floorDb * kNeperPerDb)),
      floorLevelWide(std::exp(floorDbWide * kNeperPerDb)) {}

float LevelMeter::setLevel(float level, bool wide) {
  float db;
  if (wide)
    db = level > floorLevelWide ? std::log(level) * kDbPerNeper * 0.5f : floorDbWide;
  else
    db = level > floorLevel ? std::log(level) * kDbPerNeper : floorDb;
  const auto leds = static_cast<float>(getNbLed());
  setValue((leds + db) / leds);
  return db;
}

GRMeter::GRMeter(const CRect& size, CBitmap* onImage, CBitmap* offImage, int32_t leds,
                 int32_t style)
    : LevelMeter(size, onImage, offImage, leds, style) {
  setValue(1.0f);
  setShownValue(1.0f);
}

void GRMeter::draw(CDrawContext* context) {
  shownValue = std::min(limitedValue(), shownValue + getDecreaseStepValue());
  shownValue = std::min(shownValue, 1.0f);
  drawMeter(context, shownValue);
}

OverloadDisplay::OverloadDisplay(const CRect& size, int32_t tag) : CControl(size, nullptr, tag) {
  setValue(0.0f);
  setMouseEnabled(false);
}

void OverloadDisplay::draw(CDrawContext* context) {
  const bool lit = value != 0.0f;  // NaN is not 0: lit
  context->setFillColor(lit ? onColor : offColor);
  context->fillRect(size);
  if (!lit) return;
  // A lit light sits on the red top LEDs of a full meter: a white-hot core,
  // red only at its rim (a fifth of its width at each end, a quarter of its
  // height above and below), tells it apart at every scale.
  const CCoord w = size.width(), h = size.height();
  const CRect core(size.left + w / 5, size.top + h / 4, size.right - w / 5, size.bottom - h / 4);
  if (core.width() <= 0 || core.height() <= 0) return;
  context->setFillColor(hotCore());
  context->fillRect(core);
}

CColor OverloadDisplay::hotCore() const {
  const auto towardWhite = [](uint8_t c) { return static_cast<uint8_t>(c + (255 - c) * 7 / 8); };
  return {towardWhite(onColor.red), towardWhite(onColor.green), towardWhite(onColor.blue), onColor.alpha};
}

bool OverloadDisplay::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "OverloadDisplay") == 0) ||
         CControl::isTypeOf(className);
}

CView* OverloadDisplay::newCopy() const { return new OverloadDisplay(*this); }

}  // namespace hv
