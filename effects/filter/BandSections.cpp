#include "effects/filter/BandSections.h"

#include "dsp/Flush.h"

namespace hv::filter {

double CrossedSections::sum(float x) {
  if (coefficientsDue(counter)) {
    high = highPassCoefficients(warp, damping);
    low = lowPassCoefficients(1.0f / warp, damping);
  }
  const double in = x;
  const double highOut = sectionOutput(high, in, state.x1, state.x2, state.highY1, state.highY2);
  const double lowOut = sectionOutput(low, in, state.x1, state.x2, state.lowY1, state.lowY2);
  state.x2 = flushed(state.x1);
  state.x1 = flushed(in);
  state.highY2 = flushed(state.highY1);
  state.highY1 = flushed(highOut);
  state.lowY2 = flushed(state.lowY1);
  state.lowY1 = flushed(lowOut);
  return lowOut + highOut;
}

}  // namespace hv::filter
