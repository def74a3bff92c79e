#include "dsp/LookaheadLimiter.h"

namespace hv {

void LookaheadLimiter::setSampleRate(float rate) {
  sampleRate = rate;
  const float window = rate * 0.0015f;
  if (!(window > 0.0f))
    windowLength = 0;
  else if (window >= static_cast<float>(kRingLength))
    windowLength = kRingLength;
  else
    windowLength = static_cast<int32_t>(window);
  attackCoef = limiterCoefficient(kLookaheadMs, rate);
}

}  // namespace hv
