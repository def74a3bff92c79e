/*
 * Each call returns the value at the current phase and then moves the phase on with advance(),
 * which calls wrappedPhase when a phase lands outside 0..2pi.
 */
#include "dsp/Lfo.h"

#include <cmath>

namespace hv {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

float Lfo::wrappedPhase(float phase) {
  if (!std::isfinite(phase)) return 0.0f;
  float wrapped = std::fmod(phase, kTwoPi);
  if (wrapped < 0.0f) wrapped += kTwoPi;
  // The addition above can round a tiny negative remainder up to exactly kTwoPi; that case becomes
  // 0 so the result stays below 2pi.
  return wrapped < kTwoPi ? wrapped : 0.0f;
}

float Lfo::next() {
  float output;
  switch (waveform) {
    case kLfoSine:
    case kLfoCosine:
    case kLfoSquare: {
      float raw;
      if (waveform == kLfoSine)
        raw = std::sin(phase);
      else if (waveform == kLfoCosine)
        raw = std::cos(phase);
      else
        raw = phase > kPi ? -1.0f : 1.0f;
      // Maps -1..1 onto minValue..maxValue: with raw 0 and a range of 0..1 the output is 0.5.
      output = bipolar ? raw : (maxValue - minValue) * ((raw + 1.0f) * 0.5f) + minValue;
      break;
    }
    case kLfoTriangle:
    case kLfoRisingSaw:
    case kLfoFallingSaw: {
      float raw;
      if (waveform == kLfoTriangle) {
        raw = phase / kPi;
        // Folds the second half turn back down: phase 1.5pi gives 1.5, which becomes 0.5.
        if (raw > 1.0f) raw = 2.0f - raw;
      } else if (waveform == kLfoRisingSaw) {
        raw = phase / kTwoPi;
      } else {
        raw = 1.0f - phase / kTwoPi;
      }
      output = bipolar ? (raw - 0.5f) * 2.0f : (maxValue - minValue) * raw + minValue;
      break;
    }
    default:
      output = bipolar ? 0.0f : minValue;
      break;
  }

  // The value is read before the step, so after phase = 0 the first call returns the value at
  // phase 0.
  advance();
  return output;
}

}  // namespace hv
