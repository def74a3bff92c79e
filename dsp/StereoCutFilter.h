// A pair of cut sections (CutFilter.h) that always share their cut-off: a
// stereo key or input filter. Both channels run the mono section's
// arithmetic, term for term in double precision, side by side in one vector
// register, so each sample comes out exactly as from its own CutFilter; the
// coefficients are computed once for both.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

#include "dsp/CutFilter.h"

namespace hv {

template <SectionCoefficients (*Design)(float warp, float damping)>
struct StereoCutFilter {
  using Lanes = double __attribute__((vector_size(16)));
  using LaneBits = int64_t __attribute__((vector_size(16)));

  float warp = 1.0f;
  float damping = kButterworthDamping;
  int32_t counter = 0;
  // The coefficients, the same in both lanes.
  Lanes b0 = {0.0, 0.0};
  Lanes b1 = {0.0, 0.0};
  Lanes a1 = {0.0, 0.0};
  Lanes a2 = {0.0, 0.0};
  // Left in lane 0, right in lane 1. x1 and y1 are stored flushed, so they
  // move on to x2 and y2 as they are.
  Lanes x1 = {0.0, 0.0};
  Lanes x2 = {0.0, 0.0};
  Lanes y1 = {0.0, 0.0};
  Lanes y2 = {0.0, 0.0};

  // True when the next call updates the coefficients from warp and damping.
  bool coefficientsDue() const { return counter == 0; }

  void process(float& left, float& right) {
    if (hv::coefficientsDue(counter)) {
      const SectionCoefficients c = Design(warp, damping);
      b0 = Lanes{c.b0, c.b0};
      b1 = Lanes{c.b1, c.b1};
      a1 = Lanes{c.a1, c.a1};
      a2 = Lanes{c.a2, c.a2};
    }
    const Lanes x = {static_cast<double>(left), static_cast<double>(right)};
    // sectionOutput, in its order.
    const Lanes y = b1 * x1 + b0 * x + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = flushedLanes(x);
    y2 = y1;
    y1 = flushedLanes(y);
    left = static_cast<float>(y[0]);
    right = static_cast<float>(y[1]);
  }

  // Clears counter and state, so the next call starts afresh.
  void reset() {
    counter = 0;
    x1 = x2 = y1 = y2 = Lanes{0.0, 0.0};
  }

 private:
  // flushed(double) in each lane.
  static Lanes flushedLanes(Lanes value) {
    const Lanes magnitude = std::bit_cast<Lanes>(std::bit_cast<LaneBits>(value) & INT64_MAX);
    const LaneBits keep = (magnitude >= kFlushThreshold) & (magnitude <= DBL_MAX);
    return keep ? value : Lanes{0.0, 0.0};
  }
};

using StereoHighPass = StereoCutFilter<highPassCoefficients>;
using StereoLowPass = StereoCutFilter<lowPassCoefficients>;

}  // namespace hv
