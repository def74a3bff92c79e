// The Tremolo's audio path: the oscillator's gain on both sides, one frame
// at a time, in single precision.
#include "effects/tremolo/Plugin.h"

#include "effects/tremolo/Gain.h"

namespace hv::tremolo {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float h = nextOscillatorValue<kParameters, kShape, kSync, kRate, rateHz>(kSmoothOscillator);
  const float g = gain(h, smoothedUnits(kDepth, kSmoothDepth));
  left *= g;
  right *= g;
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::tremolo
