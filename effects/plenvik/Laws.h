// Plenvik's laws from stored values to units, in single precision. Each
// reads its value held to 0..1 (NaN as the parameter's default): a band gain
// stored below 0 would otherwise invert its band and leave its text without a
// logarithm to show.
#pragma once

#include "dsp/DynamicsLaws.h"
#include "dsp/HeldValue.h"

namespace hv::plenvik {

constexpr float kFreqLoDefault = 0.34314284f;  // 250 Hz
constexpr float kFreqHiDefault = 0.505556f;    // 2500 Hz

// 0.1 .. 10 (-20 .. +20 dB).
inline float inputGain(float v) { return decadeGain(heldUnit(v, 0.5f)); }

// The two crossovers in Hz; their ranges overlap, and the splitter takes the
// smaller as its lower edge whichever knob sets it.
inline float crossoverLowHz(float v) {
  const float x = heldUnit(v, kFreqLoDefault);
  return x * x * x * 4950.0f + 50.0f;
}
inline float crossoverHighHz(float v) {
  const float x = heldUnit(v, kFreqHiDefault);
  return x * x * x * 17800.0f + 200.0f;
}

// Linear band gain 0 .. 2: 0.5 is unity, 1 is +6.02 dB.
inline float bandGain(float v) { return heldUnit(v, 0.5f) * 2.0f; }

// A kill switch silences its band whenever its value is not exactly 0.
inline bool killed(float v) { return v != 0.0f; }

// The smoothed band gain after its kill switch: a kill cuts at once and its
// release brings the smoothed gain back at once.
inline float afterKill(float smoothedGain, float killValue) {
  return killed(killValue) ? 0.0f : smoothedGain;
}

}  // namespace hv::plenvik
