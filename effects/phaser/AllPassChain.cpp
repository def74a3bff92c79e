#include "effects/phaser/AllPassChain.h"

#include <cmath>

#include "dsp/Flush.h"

namespace hv::phaser {
namespace {

// Largest exponent of the per-sample multiplier (rate / (sampleRate / 2)).
constexpr float kFastestSweep = 0.05f;

}  // namespace

void AllPassChain::reset(float newSampleRate) {
  sampleRate = newSampleRate;
  lastOut = 0.0f;
  for (int32_t k = 0; k < kMaxStages; ++k) {
    stageIn[k] = 0.0f;
    stageOut[k] = 0.0f;
  }
  lowerBound = kLowestBreak / sampleRate;
  sweep = lowerBound;
}

void AllPassChain::updateSweep() {
  upperBound = rangeFactor * kLowestBreak / sampleRate;
  // Only an absurd host tempo reaches sampleRate / 40 Hz, far past any
  // musical sweep; beyond it the break frequency would leap so far from one
  // sample to the next that the fed-back chain could grow without bound.
  // A NaN rate stands still.
  float exponent = rate / (sampleRate * 0.5f);
  if (!(exponent >= -kFastestSweep)) exponent = exponent < 0.0f ? -kFastestSweep : 0.0f;
  if (exponent > kFastestSweep) exponent = kFastestSweep;
  multiplier = std::pow(rangeFactor, exponent);
  if (descending) multiplier = 1.0f / multiplier;
  if (sweep < lowerBound) sweep = lowerBound;
  if (sweep > upperBound) sweep = upperBound;
}

float AllPassChain::process(float x) {
  const int32_t count = stages < 2 ? 2 : (stages > kMaxStages ? kMaxStages : stages);
  const float a = (1.0f - sweep) / (1.0f + sweep);
  float in = feedback * lastOut + x;
  for (int32_t k = 0; k < count; ++k) {
    const float out = (in + stageOut[k]) * a - stageIn[k];
    stageIn[k] = in;
    stageOut[k] = out;
    in = out;
  }
  lastOut = in;

  // Past a bound the sweep turns back on the next sample.
  sweep = sweep * multiplier;
  if (sweep < lowerBound || sweep > upperBound) {
    descending = !descending;
    multiplier = 1.0f / multiplier;
  }

  const float y = (1.0f - depth) * x + depth * lastOut;

  for (int32_t k = 0; k < count; ++k) {
    stageIn[k] = flushed(stageIn[k]);
    stageOut[k] = flushed(stageOut[k]);
  }
  lastOut = flushed(lastOut);
  return y;
}

}  // namespace hv::phaser
