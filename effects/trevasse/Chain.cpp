/*
 * Runs one ring-modulator frame with a smoothed mix and an unsmoothed carrier rate, then
 * crossfades toward the saved dry input for bypass.
 */
#include "effects/trevasse/Plugin.h"

namespace hv::trevasse {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const float mix = smooth(kSmoothMix, v(kMix));
  ring.process(left, right, unitsOf<kParameters, kRate>(), mix);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::trevasse
