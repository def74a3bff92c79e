// The Wendle's audio path: the oscillator's pan of the pair, one frame at a
// time, in single precision.
#include "effects/wendle/Plugin.h"

#include "effects/wendle/Panner.h"

namespace hv::wendle {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float h = nextOscillatorValue<kParameters, kShape, kSync, kRate, rateHz>(kSmoothOscillator);
  pan(left, right, h, smoothedUnits(kWidth, kSmoothWidth));
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::wendle
