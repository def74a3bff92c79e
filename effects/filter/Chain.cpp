// The Filter's audio path, one frame at a time, in single precision.
#include "effects/filter/Plugin.h"

namespace hv::filter {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float cutoff = smooth(kSmoothCutoff, unitsOf<kParameters, kCut>() / (getSampleRate() * 0.5f));
  cascade.process(left, right, static_cast<FilterMode>(positionOf<kParameters, kMode>()),
                  positionOf<kParameters, kSlope>(), cutoff);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::filter
