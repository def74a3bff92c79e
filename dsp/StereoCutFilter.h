// A pair of cut sections (CutFilter.h) that always share their cut-off: a
// stereo key or input filter. Both channels run the mono section's
// arithmetic side by side in one SSE2 register (SectionLanes.h), so each
// sample comes out exactly as from its own CutFilter; the coefficients are
// computed once for both.
#pragma once

#include <cstdint>

#include "dsp/CutFilter.h"
#include "dsp/SectionLanes.h"

namespace hv {

#if defined(__SSE2__)

template <SectionCoefficients (*Design)(float warp, float damping)>
struct StereoCutFilter {
  float warp = 1.0f;
  float damping = kButterworthDamping;
  int32_t counter = 0;
  SectionLanes coefficients;
  // Left in lane 0, right in lane 1.
  SectionHistoryLanes state;

  // True when the next call updates the coefficients from warp and damping.
  bool coefficientsDue() const { return counter == 0; }

  void process(float& left, float& right) {
    if (hv::coefficientsDue(counter)) coefficients.set(Design(warp, damping));
    narrowPair(state.run(coefficients, widenedPair(left, right)), left, right);
  }

  // Clears counter and state, so the next call starts afresh.
  void reset() {
    counter = 0;
    state = {};
  }
};

#else

// Without SSE2: the two mono sections.
template <SectionCoefficients (*Design)(float warp, float damping)>
struct StereoCutFilter {
  float warp = 1.0f;
  float damping = kButterworthDamping;
  int32_t counter = 0;
  CutFilter<Design> left, right;

  bool coefficientsDue() const { return counter == 0; }
  void process(float& l, float& r) {
    left.warp = right.warp = warp;
    left.damping = right.damping = damping;
    left.counter = right.counter = counter;
    l = left.process(l);
    r = right.process(r);
    counter = left.counter;
  }
  void reset() {
    counter = 0;
    left.reset();
    right.reset();
  }
};

#endif

using StereoHighPass = StereoCutFilter<highPassCoefficients>;
using StereoLowPass = StereoCutFilter<lowPassCoefficients>;

}  // namespace hv
