// Yarrowen's audio path, one frame at a time, in single precision.
#include "effects/yarrowen/Plugin.h"

namespace hv::yarrowen {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float highPass = smoothedHalfRateFraction(kHPFCut, kSmoothHighPass);
  const float lowPass = smoothedHalfRateFraction(kLPFCut, kSmoothLowPass);
  pair.process(left, right, highPass, unitsOf<kParameters, kHPFRes>(), lowPass, unitsOf<kParameters, kLPFRes>());
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::yarrowen
