// The generator's frame: one generated sample, glided in level, added to
// both channels of the input.
#include "effects/ostrel/Plugin.h"

namespace hv::ostrel {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float hz = smoothedUnits(kFreq, kSmoothFrequency);
  const float s = source.next(positionOf<kParameters, kFunction>(), hz);
  const float g = smoothedUnits(kLevel, kSmoothLevel);
  left += s * g;
  right += s * g;
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::ostrel
