/*
 * Formats Kelvor's three controls through the same laws the audio path reads.
 */
#include "effects/kelvor/Formatters.h"

#include <cmath>

#include "dsp/HeldValue.h"
#include "editor/Formatters.h"
#include "effects/kelvor/Laws.h"

namespace hv::kelvor {

void formatInputGain(float value, char* text) {
  // 8.685889 is 20 / ln 10, turning the natural log of the linear gain into decibels.
  const float db = std::log(inputGain(value)) * 8.685889f;
  // Value 0.5 gives 0 dB and no plus sign; the sign test uses the held value, like the law.
  writeNumber(text, heldUnit(value, 0.5f) > 0.5f ? "+%.1f dB" : "%.1f dB", db);
}

void formatPivotHz(float value, char* text) { writeNumber(text, "%.0f Hz", pivotHz(value)); }

void formatTiltGain(float value, char* text) {
  writeNumber(text, heldUnit(value, 0.5f) > 0.5f ? "+%.1f dB" : "%.1f dB",
              tilt(value) * kTiltRangeDb);
}

}  // namespace hv::kelvor
