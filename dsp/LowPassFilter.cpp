/*
 * Coefficients are refreshed from warp and damping on every 128th call, and on the first call
 * after reset, since that sets counter to 0.
 */
#include "dsp/LowPassFilter.h"

#include "dsp/Flush.h"
#include "dsp/SectionMath.h"

namespace hv {

float LowPassFilter::process(float x) {
  if (coefficientsDue(counter)) {
    const SectionCoefficients c = lowPassCoefficients(warp, damping);
    b0 = c.b0;
    b1 = c.b1;
    a1 = c.a1;
    a2 = c.a2;
  }
  const double y = sectionOutput({b0, b1, a1, a2}, x, x1, x2, y1, y2);
  // The history is stored flushed.
  x2 = flushed(x1);
  x1 = flushed(static_cast<double>(x));
  y2 = flushed(y1);
  y1 = flushed(y);
  return static_cast<float>(y);
}

void LowPassFilter::reset() {
  counter = 0;
  x1 = x2 = y1 = y2 = 0.0;
}

}  // namespace hv
