/*
 * Turns knob positions 0..1 into note values, rates and delay times. divisionIndex maps the knob
 * to a table entry in equal slices, and the division helpers convert that entry using the host's
 * tempo and beat. With Sync off, quadratic laws give finer steps over the lower part of the knob.
 */
#include "dsp/TempoSync.h"

#include "base/TextFormat.h"

namespace hv {

// For example, with 26 entries and value 0.1, the edges are 0.038, 0.077 and 0.115, so index 2 is
// returned. A negative value gives 0. A NaN never passes a comparison, so it gives count - 1.
int32_t divisionIndex(float value, int32_t count, float step) {
  for (int32_t i = 0; i < count - 1; ++i) {
    const float edge = static_cast<float>(i + 1) * step;
    if (edge > value) return i;
  }
  return count - 1;
}

float divisionRateHz(const NoteDivision& division, HostTempo tempo) {
  // Beats per note times seconds per beat. For example, a 1/8 note in 4/4 at 120 BPM is (4 / 8) *
  // 0.5 s = 0.25 s, which is 4 Hz.
  const float period = (static_cast<float>(tempo.denominator) / division.fraction) *
                       (60.0f / tempo.tempo) * division.modifier;
  return 1.0f / period;
}

float divisionMs(const NoteDivision& division, HostTempo tempo) {
  // For example, a dotted 1/4 in 4/4 at 100 BPM is 1 * 600 * 1.5 = 900 ms.
  return (static_cast<float>(tempo.denominator) / division.fraction) *
         (60.0f / tempo.tempo * 1000.0f) * division.modifier;
}

const NoteDivision& rateDivision(float value) {
  const int32_t count = static_cast<int32_t>(kRateDivisions.size());
  return kRateDivisions[static_cast<size_t>(divisionIndex(value, count, kRateDivisionStep))];
}

namespace {

// 0 gives 0.01 Hz, 0.5 gives about 5.01 Hz and 1 gives 20 Hz.
float freeRateHz(float value) { return value * value * 19.99f + 0.01f; }

}  // namespace

float LfoRate(float value, bool sync, HostTempo tempo) {
  return sync ? divisionRateHz(rateDivision(value), tempo) : freeRateHz(value);
}

void writeRateText(char* text, bool sync, const NoteDivision& division, const char* freeFormat, float freeHz) {
  char local[64];
  if (sync)
    formatText(local, sizeof local, "%s", division.name);
  else
    formatText(local, sizeof local, freeFormat, static_cast<double>(freeHz));
  // The text is formatted into a local buffer and copied out with a bound of kFormatterCapacity -
  // 1.
  copyText(text, local, kFormatterCapacity - 1);
}

void formatLfoRate(float value, char* text, bool sync) {
  writeRateText(text, sync, rateDivision(value), "%.3f Hz", freeRateHz(value));
}

float noteDelayMs(float value, bool sync, HostTempo tempo) {
  // 0 gives 10 ms, 0.5 gives about 1508 ms and 1 gives 6000 ms.
  if (!sync) return value * value * 5990.0f + 10.0f;
  const int32_t count = static_cast<int32_t>(kDelayDivisions.size());
  const int32_t i = divisionIndex(value, count, kDelayDivisionStep);
  return divisionMs(kDelayDivisions[static_cast<size_t>(i)], tempo);
}

}  // namespace hv
