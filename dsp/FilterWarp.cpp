/*
 * Holds a normalised cut-off within its limits and pre-warps it.
 */
#include "dsp/FilterWarp.h"

#include <cmath>

namespace hv {

float limitNormalisedFrequency(float fn) {
  if (!(fn > kMinNormalisedFrequency)) return kMinNormalisedFrequency;
  if (fn > kMaxNormalisedFrequency) return kMaxNormalisedFrequency;
  return fn;
}

float highPassWarp(float fn) {
  // fn * 0.25 * 2pi equals pi f / fs; fn 0.5 gives tan(pi/4) = 1.
  return std::tan(limitNormalisedFrequency(fn) * 0.25f * 6.2831855f);
}

float lowPassWarp(float fn) { return 1.0f / highPassWarp(fn); }

}  // namespace hv
