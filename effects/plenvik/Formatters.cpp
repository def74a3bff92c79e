/*
 * Turns stored Plenvik values into host texts through the held laws, so out-of-range or NaN values
 * show their clamped or default readings.
 */
#include "effects/plenvik/Formatters.h"

#include <cmath>

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/plenvik/Laws.h"

namespace hv::plenvik {

void formatCrossoverLow(float value, char* text) {
  writeNumber(text, "%.0f Hz", crossoverLowHz(value));
}

void formatCrossoverHigh(float value, char* text) {
  writeNumber(text, "%.0f Hz", crossoverHighHz(value));
}

void formatBandGain(float value, char* text) {
  const float gain = bandGain(value);
  if (gain == 0.0f) {
    // A gain of zero has no logarithm, so its text is fixed.
    copyText(text, "-inf", 4);
    return;
  }
  // 8.685889 is 20 / ln 10; a value of 1 gives a gain of 2, shown as 6.0 dB.
  writeNumber(text, "%.1f dB", std::log(gain) * 8.685889f);
}

}  // namespace hv::plenvik
