// The band-pass and notch sections of the Filter: a high-pass and a low-pass
// at one cut-off fed with the same input (one input history). With
// Butterworth damping their sum is the notch (1 + s^2) / (s^2 + d s + 1), and
// the input minus the sum the band-pass d s / (s^2 + d s + 1), of unit gain at
// the cut-off. Coefficients follow the rule of the other sections: computed
// on the first call after the counter was cleared, then every 128 calls.
#pragma once

#include <cstdint>

#include "dsp/EqBandFilter.h"
#include "dsp/FilterWarp.h"
#include "dsp/SectionMath.h"

namespace hv::filter {

struct CrossedSections {
  // w = tan(pi f / fs), the high-pass warp; the low-pass half takes 1 / w.
  float warp = 1.0f;
  float damping = kButterworthDamping;
  SectionCoefficients high;
  SectionCoefficients low;
  int32_t counter = 0;
  BandSectionHistory state;

  // Runs both halves on x and returns low + high.
  double sum(float x);
};

struct BandPassSection : CrossedSections {
  float process(float x) {
    const double both = sum(x);
    return static_cast<float>(x - both);
  }
};

struct NotchSection : CrossedSections {
  float process(float x) { return static_cast<float>(sum(x)); }
};

}  // namespace hv::filter
