// LED meter images and the dB scales beside them.
#include <algorithm>
#include <cmath>
#include <span>

#include "base/TextFormat.h"
#include "tools/skingen/Skins.h"

namespace hv::skingen {
namespace {

// LED 0 is the top one (0 dBFS); in the normal range the top three mean the
// last 3 dB and the next nine down to -12 dB.
Colour levelColour(int led) {
  if (led < 3) return palette::kLedRed;
  if (led < 12) return palette::kLedYellow;
  return palette::kLedGreen;
}

Colour reductionColour(int led) {
  return palette::kLedReduction.mix(palette::kLedRed, std::min(1.0, led / 60.0));
}

// dB below full scale: 1 dB per LED in the normal range, 2 in the wide one.
constexpr int kNormalMarks[] = {0, 3, 6, 9, 12, 18, 24, 30, 36, 42, 48};
constexpr int kWideMarks[] = {0, 6, 12, 18, 24, 36, 48, 60, 72, 84, 96};

}  // namespace

Surface drawMeter(const SkinVariant& variant) {
  Canvas canvas(variant.width, variant.height());
  cairo_t* cr = canvas.cr();
  const double w = variant.width;
  cairo_rectangle(cr, 0.0, 0.0, w, variant.height());
  setColour(cr, palette::kLedGap);
  cairo_fill(cr);
  for (int led = 0; led < kMeterLeds; ++led) {
    const double top = led * kLedPitch;
    Colour colour = variant.leds == MeterLeds::Reduction ? reductionColour(led) : levelColour(led);
    if (variant.leds == MeterLeds::Dark) colour = colour.scaled(0.17).mix(rgb(0x14, 0x15, 0x17), 0.3);
    cairo_rectangle(cr, 0.0, top, w, kLedPitch - 1.0);
    setColour(cr, colour);
    cairo_fill(cr);
    // Darker side columns and a brighter middle row make each LED read as a segment.
    cairo_rectangle(cr, 0.0, top, 1.0, kLedPitch - 1.0);
    cairo_rectangle(cr, w - 1.0, top, 1.0, kLedPitch - 1.0);
    setColour(cr, Colour{0, 0, 0, 0.3});
    cairo_fill(cr);
    if (variant.leds != MeterLeds::Dark) {
      cairo_rectangle(cr, 1.0, top + 1.0, w - 2.0, 1.0);
      setColour(cr, Colour{1, 1, 1, 0.22});
      cairo_fill(cr);
    }
  }
  return std::move(canvas.surface);
}

Surface drawScale(const SkinVariant& variant) {
  Canvas canvas(variant.width, variant.height());
  cairo_t* cr = canvas.cr();
  const bool metersRight = variant.side == ScaleSide::MetersRight;
  for (int frame = 0; frame < 2; ++frame) {
    const bool wide = frame == 1;
    const int pixelsPerDb = wide ? kLedPitch / 2 : kLedPitch;
    const double frameTop = frame * variant.frameHeight;
    // As tall as the marks' spacing and the column's width allow (a cap
    // height of 7 pixels on whole-pixel baselines), bright enough to read.
    TextStyle style{.weight = Weight::Bold, .size = 9.6, .condense = 0.84,
                    .colour = wide ? rgb(0xf0, 0xd4, 0x8a) : palette::kLabel};
    for (int db : wide ? std::span<const int>(kWideMarks) : std::span<const int>(kNormalMarks)) {
      const double y = std::min(frameTop + kScaleMeterTop + db * pixelsPerDb, frameTop + variant.frameHeight - 0.5);
      const double tickFrom = metersRight ? variant.width - 7.0 : 3.0;
      cairo_rectangle(cr, tickFrom, std::floor(y), 4.0, 1.0);
      setColour(cr, style.colour.withAlpha(0.8));
      cairo_fill(cr);
      char text[8];
      formatText(text, sizeof text, "%d", db == 0 ? 0 : -db);
      const double half = capHeight(cr, style) / 2.0;
      const double baseline = std::round(
          std::clamp(y + 0.5 + half, frameTop + 2.0 * half + 1.0, frameTop + variant.frameHeight - 1.0));
      if (metersRight) {
        drawText(cr, text, variant.width - 8.5, baseline, style, Align::Right);
      } else {
        drawText(cr, text, 8.5, baseline, style, Align::Left);
      }
    }
  }
  return std::move(canvas.surface);
}

}  // namespace hv::skingen
