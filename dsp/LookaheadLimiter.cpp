/*
 * The gain comes from a held and smoothed peak of the undelayed input and is applied to the
 * samples read windowLength frames back from the rings. setSampleRate must run first so that
 * windowLength and attackCoef are set; releaseCoef comes from the owner.
 */
#include "dsp/LookaheadLimiter.h"

#include <cfloat>

namespace hv {

void LookaheadLimiter::setSampleRate(float rate) {
  sampleRate = rate;
  // At 48 kHz this is 72 samples.
  const float window = rate * 0.0015f;
  if (!(window > 0.0f))
    windowLength = 0;
  else if (window >= static_cast<float>(kRingLength))
    windowLength = kRingLength;
  else
    windowLength = static_cast<int32_t>(window);
  attackCoef = limiterCoefficient(kLookaheadMs, rate);
}

float LookaheadLimiter::process(float& left, float& right, float threshold, float ceiling,
                                bool bypass) {
  float peak = std::fabs(left) > std::fabs(right) ? std::fabs(left) : std::fabs(right);
  // The floor at threshold keeps env at threshold during quiet passages, so the gain settles at 1.
  if (threshold > peak) peak = threshold;

  // The step goes through uint32_t so that the counter wraps instead of overflowing a signed
  // value.
  peakAge = static_cast<int32_t>(static_cast<uint32_t>(peakAge) + 1u);
  // A held peak is dropped once it is a whole window old, or as soon as a louder one arrives.
  if (static_cast<uint32_t>(peakAge) >= static_cast<uint32_t>(windowLength) || peak > heldPeak) {
    heldPeak = peak;
    peakAge = 0;
  }

  // This is a one-pole step toward heldPeak: it uses attackCoef while the peak is above env and
  // releaseCoef otherwise.
  if (heldPeak > env)
    env = (env - heldPeak) * attackCoef + heldPeak;
  else
    env = (env - heldPeak) * releaseCoef + heldPeak;
  // A non-finite sample would otherwise hold the envelope at NaN for good.
  if (!(std::fabs(env) <= FLT_MAX)) {
    env = 1.0f;
    heldPeak = 1.0f;
  }

  // While the threshold rises the envelope trails it; a brick-wall limiter
  // must not turn that lag into gain.
  float gain = threshold / env;
  if (gain > 1.0f) gain = 1.0f;

  // The read happens before the write, so a sample stays windowLength frames in the ring: at 48
  // kHz, one written 72 calls ago.
  const int32_t readIndex = (writeIndex - windowLength) & indexMask;
  const float delayedL = bufferL[static_cast<size_t>(readIndex)];
  const float delayedR = bufferR[static_cast<size_t>(readIndex)];
  bufferL[static_cast<size_t>(writeIndex & indexMask)] = left;
  bufferR[static_cast<size_t>(writeIndex & indexMask)] = right;
  writeIndex = (writeIndex + 1) & indexMask;

  if (bypass) gain = 1.0f;
  left = delayedL * gain;
  right = delayedR * gain;
  if (!bypass) {
    if (left > ceiling) left = ceiling;
    if (left < -ceiling) left = -ceiling;
    if (right > ceiling) right = ceiling;
    if (right < -ceiling) right = -ceiling;
  }
  // A silent output reports a gain of 1, so the meter shows no reduction.
  return left == 0.0f && right == 0.0f ? 1.0f : gain;
}

}  // namespace hv
