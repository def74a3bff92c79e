// The Channel strip's own step: the look-ahead limiter after the output
// gain. Laws and comparisons are single precision.
#include "dsp/DynamicsLaws.h"
#include "effects/channel/Plugin.h"

namespace hv::channel {

void Plugin::afterOutputGain(float& l, float& r) {
  const bool limiterOn = v(kLimitOn) > 0.0f;
  if (limiterOn) {
    limiter.releaseCoef = limiterCoefficient(releaseMs(v(kLMRel)), limiter.sampleRate);
  }
  const bool limiterBypass = !limiterOn || v(kBypass) > 0.0f;
  const float threshold = smooth(kSmoothLimiterThreshold, dbToLinear(thresholdDb(v(kLMThresh))));
  const float ceiling = smooth(kSmoothLimiterCeiling, dbToLinear(ceilingDb(v(kLMClip))));
  // The delay line runs always, so the latency never changes.
  const float gain = limiter.process(l, r, threshold, ceiling, limiterBypass);
  if (!limiterBypass) meters.gatherGain(kMeterLimiter, gain);
}

}  // namespace hv::channel
