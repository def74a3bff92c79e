// Yarrowen's filtering per stereo frame: a resonant high-pass, then a
// resonant low-pass, both second-order sections that run on every frame.
#pragma once

#include <array>

#include "dsp/HighPassFilter.h"
#include "dsp/LowPassFilter.h"

namespace hv::yarrowen {

struct FilterPair {
  // Left first.
  std::array<HighPassFilter, 2> highPass;
  std::array<LowPassFilter, 2> lowPass;

  // Cut-offs normalised to half the sample rate (smoothed); dampings from
  // resonanceDamping (not smoothed).
  void process(float& left, float& right, float highPassFn, float highPassDamping, float lowPassFn,
               float lowPassDamping);
};

}  // namespace hv::yarrowen
