// Dry/wet mix at equal power: theta = m * pi/2, dry * cos(theta) + wet *
// sin(theta), so m = 0.5 weighs both by 0.7071. The gains are recomputed
// only when m changes (it rests most of the time).
#pragma once

#include <cmath>

#include "dsp/MemoizedLaw.h"

namespace hv {

struct EqualPowerMix {
  MemoizedLaw dryGain;
  MemoizedLaw wetGain;

  // The pair's wet samples in, the mixed samples out.
  void apply(float& left, float& right, float dryLeft, float dryRight, float m) {
    const float dry = dryGain(m, [](float x) { return std::cos(x * 1.5707964f); });
    const float wet = wetGain(m, [](float x) { return std::sin(x * 1.5707964f); });
    left = dry * dryLeft + wet * left;
    right = dry * dryRight + wet * right;
  }
};

}  // namespace hv
