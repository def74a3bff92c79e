// The control laws of the dynamics processors' knobs (gain, threshold,
// times, ratio), in single precision, for every effect that shows the same
// knob. The value formatters print the same laws.
#pragma once

#include <algorithm>
#include <cmath>

namespace hv {

constexpr float kDbToNeper = 0.115129255f;  // ln(10) / 20: exp(dB * this) is linear

// pow(2, (v - 0.5) * 2 * log2(10)): 0.1 .. 10, that is -20 .. +20 dB.
inline float gainLaw(float v) { return std::pow(2.0f, (v - 0.5f) * 2.0f * 3.321928f); }

// (1 - v) * -40 dB, or -80 dB in the low range; 0 within a thousandth of a
// decibel of it.
inline float gateThresholdDb(float v, bool lowRange) {
  const float db = (1.0f - v) * (lowRange ? -80.0f : -40.0f);
  return db > -0.001f ? 0.0f : db;
}

inline float attackMs(float v) { return v * v * 199.9f + 0.1f; }
inline float holdMs(float v) { return v * v * 1000.0f; }
inline float releaseMs(float v) { return v * v * 950.0f + 50.0f; }

// The Ratio knob's gain below the threshold: 1 at 0 (1:1) to 0.1 at 1 (10:1)
// by the cube root of v.
inline float ratioGain(float v) { return (1.0f - std::pow(v, 0.33333334f)) * 0.9f + 0.1f; }

// The detector level of a stereo pair: the louder channel.
inline float louder(float left, float right) { return std::max(std::fabs(left), std::fabs(right)); }

}  // namespace hv
