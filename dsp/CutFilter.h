// The body that the high-pass and low-pass sections share: one mono biquad
// (b2 equals b0) whose coefficients `Design` computes from the owner's
// `warp` and `damping` on the first call after the counter was cleared and
// then every 128 calls, which keeps smoothed cut-offs cheap.
#pragma once

#include <cstdint>

#include "dsp/FilterWarp.h"
#include "dsp/Flush.h"
#include "dsp/SectionMath.h"

namespace hv {

template <SectionCoefficients (*Design)(float warp, float damping)>
struct CutFilter {
  float warp = 1.0f;
  float damping = kButterworthDamping;
  double b0 = 0.0;
  double b1 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
  int32_t counter = 0;
  double x1 = 0.0;
  double x2 = 0.0;
  double y1 = 0.0;
  double y2 = 0.0;

  float process(float x) {
    if (coefficientsDue(counter)) {
      const SectionCoefficients c = Design(warp, damping);
      b0 = c.b0;
      b1 = c.b1;
      a1 = c.a1;
      a2 = c.a2;
    }
    const double y = sectionOutput({b0, b1, a1, a2}, x, x1, x2, y1, y2);
    if (!isFiniteValue(y)) {
      // A sample that is not finite, or an output beyond the range: clearing
      // only the newest history would leave the older half to ring on its
      // own, so the section starts afresh.
      x1 = x2 = y1 = y2 = 0.0;
      return static_cast<float>(y);
    }
    x2 = flushed(x1);
    x1 = flushed(static_cast<double>(x));
    y2 = flushed(y1);
    y1 = flushed(y);
    return static_cast<float>(y);
  }

  // Clears counter and state, so the next call starts afresh.
  void reset() {
    counter = 0;
    x1 = x2 = y1 = y2 = 0.0;
  }
};

}  // namespace hv
