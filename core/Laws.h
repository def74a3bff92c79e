// The laws from a parameter's held value (0..1, see PluginBase::heldValue)
// to the units the audio code uses. Parameter rows name them, the audio code
// runs them and the value formatters print them, so that what a knob shows
// is what the audio uses. Single precision throughout.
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
// of a compressor, or the closed gain of an expander.
inline float compressorSlope(float v) { return (1.0f - std::pow(v, 0.33333334f)) * 0.9f + 0.1f; }

// The compressor's makeup: 1 (0 dB) at 0 to 10 (+20 dB) at 1.
inline float makeupGain(float v) { return v * 9.0f + 1.0f; }

// -40 dB at 0, 0 dB at 0.5, +3 dB (the output clip's level) at 1.
inline float ceilingDb(float v) { return v < 0.5f ? (0.5f - v) * -80.0f : (v - 0.5f) * 6.0f; }

inline float attackMs(float v) { return v * v * 199.9f + 0.1f; }
inline float holdMs(float v) { return v * v * 1000.0f; }
inline float releaseMs(float v) { return v * v * 950.0f + 50.0f; }

// The channel strips' and the equaliser's filter and band frequencies in Hz.
inline float highPassHz(float v) { return v * v * 1490.0f + 10.0f; }
inline float lowPassHz(float v) { return v * v * 13500.0f + 1500.0f; }
inline float lowFreqHz(float v) { return v * v * 570.0f + 30.0f; }
inline float lowMidFreqHz(float v) { return v * v * 1850.0f + 150.0f; }
inline float highMidFreqHz(float v) { return v * v * 7600.0f + 400.0f; }
inline float highFreqHz(float v) { return v * v * 18500.0f + 1500.0f; }

// Cubic frequency laws: 20 or 10 Hz at 0 to 20000 Hz at 1.
inline float cubicHz20(float v) { return v * v * v * 19980.0f + 20.0f; }
inline float cubicHz10(float v) { return v * v * v * 19990.0f + 10.0f; }

// The detector level of a stereo pair: the louder channel.
inline float louder(float left, float right) { return std::max(std::fabs(left), std::fabs(right)); }

}  // namespace hv
