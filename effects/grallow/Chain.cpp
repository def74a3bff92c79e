/*
 * Runs Grallow's frame: the crusher changes both samples in place, then the bypass fade mixes the
 * dry frame back.
 */
#include "effects/grallow/Plugin.h"

namespace hv::grallow {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  // The dry copies are taken before the crusher overwrites the samples.
  const float dryLeft = left;
  const float dryRight = right;
  crusher.process(left, right, v(kCrush), v(kDecimate));
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::grallow
