// The Channel strip's frame: the shared strip, with the look-ahead limiter
// after the output gain. Laws and comparisons are single precision.
#include "dsp/DynamicsLaws.h"
#include "effects/channel/Plugin.h"

namespace hv::channel {

void Plugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                           int index) {
  float l = *left;
  float r = *right;
  const float dryLeft = l;
  const float dryRight = r;

  inputGain(l, r);
  inputFilters(l, r);
  updateTimeConstants();
  if (v(kLimitOn) > 0.0f) {
    limiter.releaseCoef = limiterCoefficient(releaseMs(v(kLMRel)), limiter.sampleRate);
  }
  sections(l, r);
  outputGain(l, r);
  limiterStage(l, r);
  bypassFade(l, r, dryLeft, dryRight);

  *left = l;
  *right = r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

void Plugin::limiterStage(float& l, float& r) {
  const bool limiterBypass = !(v(kLimitOn) > 0.0f) || v(kBypass) > 0.0f;
  const float threshold = limiterSmoothers[0].process(dbToLinear(thresholdDb(v(kLMThresh))));
  const float ceiling = limiterSmoothers[1].process(dbToLinear(ceilingDb(v(kLMClip))));
  // The delay line runs always, so the latency never changes.
  const float gain = limiter.process(l, r, threshold, ceiling, limiterBypass);
  if (!limiterBypass) meters.gatherGain(kMeterLimiter, gain);
}

}  // namespace hv::channel
