// Kelvor's audio path, one frame at a time, in single precision.
#include "effects/kelvor/Plugin.h"

namespace hv::kelvor {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  applyGain(left, right, kInput, kSmoothInputGain);
  const float pivot = smooth(kSmoothPivot, unitsOf<kParameters, kFreq>() / getSampleRate());
  const float t = smooth(kSmoothTilt, unitsOf<kParameters, kGain>());
  left = leftTilt.process(left, pivot, t);
  right = rightTilt.process(right, pivot, t);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::kelvor
