// The Channel strip's frame: the shared strip with the look-ahead limiter
// after the output gain. Laws and comparisons are single precision.
#include "effects/channel/Plugin.h"

namespace hv::channel {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  inputStage(left, right);
  sectionStage(left, right);
  limiterStage(left, right);
  outputStage(left, right, dryLeft, dryRight);
}

void Plugin::limiterStage(float& l, float& r) {
  const bool limiterOn = isOnOf<kParameters, kLimitOn>();
  if (limiterOn) {
    const float rate = limiter.sampleRate;
    limiter.releaseCoef = memoizedUnits(limiterRelease, kLMRel, [rate](float ms) { return limiterCoefficient(ms, rate); });
  }
  const bool limiterBypass = !limiterOn || v(kBypass) > 0.0f;
  const float threshold = smoothedUnits(kLMThresh, kSmoothLimiterThreshold, dbToLinear);
  const float ceiling = smoothedUnits(kLMClip, kSmoothLimiterCeiling, dbToLinear);
  // The delay line runs always, so the latency never changes.
  const float gain = limiter.process(l, r, threshold, ceiling, limiterBypass);
  if (!limiterBypass) meters.gatherGain(kMeterLimiter, gain);
}

}  // namespace hv::channel
