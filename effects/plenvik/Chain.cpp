// Plenvik's audio path, one frame at a time, in single precision.
#include "effects/plenvik/Plugin.h"

namespace hv::plenvik {

// The smoother is read before the kill check, so it keeps stepping every frame even while its band
// is killed.
template <Param kGain, Param kKill>
float Plugin::bandGainAfterKill(int smoother) {
  const float gain = smoothedUnits(kGain, smoother);
  return isOnOf<kParameters, kKill>() ? 0.0f : gain;
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  // The crossovers glide every frame as fractions of half the rate, but the isolator applies them
  // only on its coefficient update frames.
  const float lower = smoothedHalfRateFraction(kFreqLo, kSmoothLowerCrossover);
  const float upper = smoothedHalfRateFraction(kFreqHi, kSmoothUpperCrossover);
  // The input gain comes after the dry copy, so the bypass fade returns the ungained signal.
  applyGain(left, right, kInput, kSmoothInputGain);
  const BandGains gains{.low = bandGainAfterKill<kGainLo, kKillLo>(kSmoothLowGain),
                        .mid = bandGainAfterKill<kGainMid, kKillMid>(kSmoothMidGain),
                        .high = bandGainAfterKill<kGainHi, kKillHi>(kSmoothHighGain)};
  isolator.process(left, right, lower, upper, gains);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::plenvik
