// The Limiter's audio path, one frame at a time, in single precision.
#include "dsp/DynamicsLaws.h"
#include "effects/limiter/Plugin.h"

namespace hv::limiter {

void Plugin::beginBlock(int sampleFrames) {
  // From the stored value, unsmoothed: a Release change takes effect at the next block.
  limiter.releaseCoef = limiterCoefficient(releaseMs(v(kRelease)), limiter.sampleRate);
  MeteredPluginBase::beginBlock(sampleFrames);
}

void Plugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                           int index) {
  const float dryLeft = *left;
  const float dryRight = *right;

  float l = dryLeft;
  float r = dryRight;
  gainInput(l, r, kInput, kSmoothInputGain);

  const float ceiling = smooth(kSmoothCeiling, dbToLinear(ceilingDb(v(kClip))));
  const float threshold = smooth(kSmoothThreshold, dbToLinear(thresholdDb(v(kThresh))));
  const float m = bypassPosition();

  // Fully bypassed, the limiter still delays (the latency never changes)
  // but neither limits nor clamps.
  const float gain = limiter.process(l, r, threshold, ceiling, m == 1.0f);
  meters.gatherGain(kMeterGain, gain);
  fadeToDry(l, r, dryLeft, dryRight, m, kMeterOutLeft);

  *left = l;
  *right = r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

}  // namespace hv::limiter
