/*
 * Builds the Filter's host texts for the Mode and Slope switches from their stored values.
 */
#include "effects/filter/Formatters.h"

#include "core/TextFormat.h"
#include "effects/filter/Laws.h"

namespace hv::filter {

void formatFilterMode(float value, char* text) {
  static constexpr const char* kNames[] = {"Lowpass", "Highpass", "Bandpass", "Notch"};
  // filterMode maps any value to 0..3, so the index always falls within the four names.
  copyText(text, kNames[static_cast<int32_t>(filterMode(value))], 8);
}

void formatFilterSlope(float value, char* text) {
  // The slope index n gives 12 * (n + 1), so a value of 0.6 reads "36 dB/oct".
  formatText(text, kFormatterCapacity, "%d dB/oct", 12 * (slopeIndex(value) + 1));
}

}  // namespace hv::filter
