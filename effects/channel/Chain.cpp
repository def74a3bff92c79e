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
    limiter.releaseCoef = limiterCoefficient(unitsOf<kParameters, kLMRel>(), limiter.sampleRate);
  }
  const bool limiterBypass = !limiterOn || v(kBypass) > 0.0f;
  const float threshold = smooth(kSmoothLimiterThreshold, dbToLinear(unitsOf<kParameters, kLMThresh>()));
  const float ceiling = smooth(kSmoothLimiterCeiling, dbToLinear(unitsOf<kParameters, kLMClip>()));
  // The delay line runs always, so the latency never changes.
  const float gain = limiter.process(l, r, threshold, ceiling, limiterBypass);
  if (!limiterBypass) meters.gatherGain(kMeterLimiter, gain);
}

}  // namespace hv::channel
