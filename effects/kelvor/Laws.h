// Kelvor's laws from stored values to units, in single precision. Each reads
// its value held to 0..1 (NaN as the parameter's default), so no stored value
// tilts by more than 12 dB or gains by more than 20 dB.
#pragma once

#include "dsp/DynamicsLaws.h"
#include "dsp/HeldValue.h"

namespace hv::kelvor {

// 0.1 .. 10 (-20 .. +20 dB).
inline float inputGain(float v) { return decadeGain(heldUnit(v, 0.5f)); }

// The pivot in Hz, 500 .. 2500; the tilt filter takes it as a fraction of
// the full sample rate.
inline float pivotHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * 2000.0f + 500.0f;
}

// t in -1..1: above 0 the lows rise and the highs fall.
inline float tilt(float v) { return (heldUnit(v, 0.5f) - 0.5f) * 2.0f; }

// Decibels of tilt at t = 1, which setSampleRate gives the filters.
constexpr float kTiltRangeDb = 12.0f;

}  // namespace hv::kelvor
