// One-pole smoothing of a parameter value (or a value derived from it) over
// 40 ms, stepped once per sample. Effects keep one per smoothed quantity,
// most of them in SmoothedPluginBase's array.
#pragma once

#include <cmath>

#include "dsp/Flush.h"

namespace hv {

struct ParamSmoother {
  float timeMs = 40.0f;
  float current = 0.0f;
  // exp(-2pi / (44100 * 40 ms)): the coefficient until the first setSampleRate.
  float coeff = std::exp(-0.0035618963f);
  float oneMinusCoeff = 1.0f - std::exp(-0.0035618963f);
  // Not 0 (NaN included): the next step takes its target at once.
  float jump = 1.0f;

  // Also makes the next step jump, so a new rate never starts with a glide.
  void setSampleRate(float sampleRate);

  // Inline: effects step a dozen smoothers on every frame.
  float process(float target) {
    if (jump != 0.0f) {
      current = target;
      jump = 0.0f;
    } else {
      current = coeff * current + oneMinusCoeff * target;
    }
    current = flushed(current);
    return current;
  }
};

// Target of the bypass fade: anything but exactly 0 bypasses (NaN as well).
inline float bypassTarget(float bypassValue) { return bypassValue != 0.0f ? 1.0f : 0.0f; }

// One sample of the bypass crossfade at fade position m (0 processed, 1 dry).
inline float bypassMix(float processed, float dry, float m) {
  return (1.0f - m) * processed + m * dry;
}

}  // namespace hv
