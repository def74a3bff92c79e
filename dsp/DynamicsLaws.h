// The parameter laws that the dynamics sections of several effects share:
// a normalised value in, a unit out, in single precision.
#pragma once

#include <cmath>

namespace hv {

constexpr float kDbToLinear = 0.115129255f;  // ln(10) / 20

inline float dbToLinear(float db) { return std::exp(db * kDbToLinear); }

// pow(2, (v - 0.5) * 2 * log2(10)): 0.1 .. 10, that is -20 .. +20 dB.
inline float gainLaw(float v) { return std::pow(2.0f, (v - 0.5f) * 2.0f * 3.321928f); }

// (1 - v) * -40 dB, 0 within a thousandth of a decibel of it.
inline float thresholdDb(float v) {
  const float db = (1.0f - v) * -40.0f;
  return db > -0.001f ? 0.0f : db;
}

// -40 dB at 0, 0 dB at 0.5, +3 dB (the output clip's level) at 1.
inline float ceilingDb(float v) { return v < 0.5f ? (0.5f - v) * -80.0f : (v - 0.5f) * 6.0f; }

inline float attackMs(float v) { return v * v * 199.9f + 0.1f; }
inline float releaseMs(float v) { return v * v * 950.0f + 50.0f; }

}  // namespace hv
