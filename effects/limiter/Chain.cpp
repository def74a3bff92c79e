// The Limiter's audio path, one frame at a time, in single precision.
#include "effects/limiter/Plugin.h"

namespace hv::limiter {

void Plugin::beginBlock(int sampleFrames) {
  // From the stored value, unsmoothed: a Release change takes effect at the next block.
  limiter.releaseCoef = limiterCoefficient(units(kRelease), limiter.sampleRate);
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  gainInput(left, right, kInput, kSmoothInputGain);

  const float ceiling = smoothedUnits(kClip, kSmoothCeiling, dbToLinear);
  const float threshold = smoothedUnits(kThresh, kSmoothThreshold, dbToLinear);
  const float m = bypassPosition();

  // Fully bypassed, the limiter still delays (the latency never changes)
  // but neither limits nor clamps.
  const float gain = limiter.process(left, right, threshold, ceiling, m == 1.0f);
  meters.gatherGain(kMeterGain, gain);
  fadeToDry(left, right, dryLeft, dryRight, m, kMeterOutLeft);
}

}  // namespace hv::limiter
