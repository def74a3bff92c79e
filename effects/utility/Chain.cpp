// The Utility's frame: the input meters take the samples as they arrive, the
// output meters the result of the bypass fade. Switches and choices step
// the signal; trim, pan position and level glide.
#include <bit>

#include "effects/utility/Plugin.h"

namespace hv::utility {

Switches Plugin::readSwitches() const {
  return {.invertLeft = isOnOf<kParameters, kInvertL>(),
          .invertRight = isOnOf<kParameters, kInvertR>(),
          .inputMode = positionOf<kParameters, kInMode>(),
          .panLaw = positionOf<kParameters, kPanLaw>(),
          .midSide = isOnOf<kParameters, kMidSide>(),
          .hardClip = isOnOf<kParameters, kHardClip>()};
}

const PanGains& Plugin::panGainsAt(int32_t law, float w) {
  const uint32_t bits = std::bit_cast<uint32_t>(w);
  if (law != panLaw || bits != panPositionBits) {
    pan = panGains(law, w);
    panLaw = law;
    panPositionBits = bits;
  }
  return pan;
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  meters.gatherLevel(kMeterInLeft, left);
  meters.gatherLevel(kMeterInRight, right);

  const Switches switches = readSwitches();
  const float trim = smoothedUnits(kTrim, kSmoothTrim);
  const float w = smooth(kSmoothPan, v(kPan));
  const float level = smoothedUnits(kLevel, kSmoothLevel);
  utility::processFrame(switches, trim, panGainsAt(switches.panLaw, w), level, left, right);

  fadeToDry(left, right, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);
}

}  // namespace hv::utility
