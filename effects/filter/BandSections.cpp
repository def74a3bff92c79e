/*
 * Runs the paired high-pass and low-pass halves on one shared input history and returns their sum.
 */
#include "effects/filter/BandSections.h"

namespace hv::filter {

double CrossedSections::sum(float x) {
  // Both halves refresh together; the low-pass takes 1 / warp so that it meets the high-pass at
  // the same cut-off.
  if (coefficientsDue(counter)) {
    high = highPassCoefficients(warp, damping);
    low = lowPassCoefficients(1.0f / warp, damping);
  }
  const BandOutputs out = runBandSection(high, low, state, x);
  return out.low + out.high;
}

}  // namespace hv::filter
