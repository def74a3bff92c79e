// Filter's laws from stored values to units, in single precision. The
// cut-off reads its value held to 0..1 (NaN as its default); the two switches
// compare the stored value in quarters, so any value picks a valid position.
#pragma once

#include <cstdint>

#include "dsp/HeldValue.h"

namespace hv::filter {

enum class FilterMode : int32_t { kLowPass, kHighPass, kBandPass, kNotch };

inline FilterMode filterMode(float v) {
  if (v < 0.25f) return FilterMode::kLowPass;
  if (v < 0.5f) return FilterMode::kHighPass;
  if (v < 0.75f) return FilterMode::kBandPass;
  return FilterMode::kNotch;
}

// n = 0 .. 3: n + 1 sections per channel, 12 * (n + 1) dB per octave.
inline int32_t slopeIndex(float v) {
  if (v < 0.25f) return 0;
  if (v < 0.5f) return 1;
  if (v < 0.75f) return 2;
  return 3;
}

// 10 .. 20000 Hz; the default 0.5 gives 2508.75 Hz.
inline float cutoffHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * x * 19990.0f + 10.0f;
}

}  // namespace hv::filter
