// The trapezoidal filters (state-variable and ladder) take their cut-off as a
// fraction of the full sample rate and warp it with tan(pi * fraction). At
// 0.5 the tangent is singular (a huge gain of either sign), which cut-off laws
// reaching 20 kHz hit at 40 kHz and below; so the fraction is held at 0.49,
// the same margin below half the rate as the second-order sections keep.
#pragma once

#include "dsp/FilterWarp.h"

namespace hv {

constexpr float kMaxCutoffFraction = kMaxNormalisedFrequency * 0.5f;

// The fraction held to 0 .. 0.49; NaN gives 0.
float limitCutoffFraction(float fraction);

// g = tan(pi * fraction) of the held fraction.
float trapezoidalWarp(float fraction);

}  // namespace hv
