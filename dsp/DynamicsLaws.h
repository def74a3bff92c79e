// The laws from stored values (0..1, never clamped) to the units of the
// dynamics sections: shared by the channel strips, the dynamics processors
// and their value texts, so that what a knob shows is what the audio uses.
// Single precision throughout.
#pragma once

#include <algorithm>
#include <cmath>

namespace hv {

constexpr float kDbToLinear = 0.115129255f;  // ln(10) / 20

inline float dbToLinear(float db) { return std::exp(db * kDbToLinear); }

// pow(2, (v - 0.5) * 2 * log2(10)): 0.1 .. 10, that is -20 .. +20 dB.
inline float decadeGain(float v) { return std::pow(2.0f, (v - 0.5f) * 2.0f * 3.321928f); }

// (1 - v) * -40 dB, or -80 dB in a gate's low range; 0 within a thousandth
// of a decibel of it.
inline float gateThresholdDb(float v, bool lowRange) {
  const float db = (1.0f - v) * (lowRange ? -80.0f : -40.0f);
  return db > -0.001f ? 0.0f : db;
}
inline float thresholdDb(float v) { return gateThresholdDb(v, false); }

// 1 / ratio by the cube-root law: 1 (1:1) at 0 to 0.1 (10:1) at 1; the slope
// of a compressor, or the closed gain of an expander. The root
// of a negative value (an out-of-range preset) is NaN and would silence the
// output, so anything not above 0 reads as 1:1.
inline float compressorSlope(float v) {
  const float ratio = v > 0.0f ? v : 0.0f;
  return (1.0f - std::pow(ratio, 0.33333334f)) * 0.9f + 0.1f;
}

// -40 dB at 0, 0 dB at 0.5, +3 dB (the output clip's level) at 1.
inline float ceilingDb(float v) { return v < 0.5f ? (0.5f - v) * -80.0f : (v - 0.5f) * 6.0f; }

inline float attackMs(float v) { return v * v * 199.9f + 0.1f; }
inline float holdMs(float v) { return v * v * 1000.0f; }
inline float releaseMs(float v) { return v * v * 950.0f + 50.0f; }

// The detector level of a stereo pair: the louder channel.
inline float louder(float left, float right) { return std::max(std::fabs(left), std::fabs(right)); }

}  // namespace hv
