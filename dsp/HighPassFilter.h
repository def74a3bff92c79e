// Second-order high-pass section (bilinear transform, damping = 1/Q), one
// mono biquad. The owner writes `warp` (tan(pi f / fs), see FilterWarp.h) and
// `damping` whenever it likes; the section picks them up at its next
// coefficient update, on the first call after the counter was cleared and
// then every 128 calls, which keeps smoothed cut-offs cheap.
#pragma once

#include <cstdint>

#include "dsp/FilterWarp.h"

namespace hv {

struct HighPassFilter {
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

  float process(float x);
  // Clears counter and state, so the next call starts afresh.
  void reset();
};

}  // namespace hv
