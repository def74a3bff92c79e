/*
 * Holds a cut-off fraction of the full rate to 0..0.49 and warps it with tan(pi * fraction).
 */
#include "dsp/CutoffFraction.h"

#include <cmath>

namespace hv {

float limitCutoffFraction(float fraction) {
  if (!(fraction > 0.0f)) return 0.0f;
  return fraction < kMaxCutoffFraction ? fraction : kMaxCutoffFraction;
}

float trapezoidalWarp(float fraction) {
  return std::tan(limitCutoffFraction(fraction) * 3.1415927f);
}

}  // namespace hv
