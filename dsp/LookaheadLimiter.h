// Stereo peak limiter with 1.5 ms of look-ahead: the signal is delayed so
// that the gain has already fallen when a peak leaves the delay. The owner
// reports `windowLength` to the host as latency, writes `releaseCoef` from
// its release parameter (limiterCoefficient) and feeds the returned gain to
// its gain-reduction meter. The rings are part of the record: nothing to
// allocate or free.
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace hv {

// 0.01^(1000 / (ms * sampleRate)): 99 % of a step within ms milliseconds.
inline float limiterCoefficient(float ms, float sampleRate) {
  return std::pow(0.01f, 1000.0f / (ms * sampleRate));
}

struct LookaheadLimiter {
  static constexpr int32_t kRingLength = 1024;
  static constexpr float kLookaheadMs = 1.5f;

  float sampleRate = 44100.0f;
  float attackCoef = 0.0f;
  float releaseCoef = 0.0f;
  float env = 1.0f;
  float heldPeak = 1.0f;
  int32_t windowLength = 0;
  int32_t peakAge = 0;
  int32_t indexMask = kRingLength - 1;
  int32_t writeIndex = 0;
  std::array<float, kRingLength> bufferL{};
  std::array<float, kRingLength> bufferR{};

  // Stores the rate, the look-ahead length int(rate * 0.0015) and the attack
  // coefficient. The length is held at the ring length, so that the delay
  // always equals the latency the owner reports (above about 683 kHz the
  // look-ahead is then shorter than 1.5 ms).
  void setSampleRate(float rate);

  // threshold and ceiling are linear amplitudes. The gain never exceeds 1.
  // Bypass keeps the delay (the latency never changes) but applies no gain
  // and no clamp.
  float process(float& left, float& right, float threshold, float ceiling, bool bypass) {
    float peak = std::fabs(left) > std::fabs(right) ? std::fabs(left) : std::fabs(right);
    if (threshold > peak) peak = threshold;

    peakAge = static_cast<int32_t>(static_cast<uint32_t>(peakAge) + 1u);
    if (static_cast<uint32_t>(peakAge) >= static_cast<uint32_t>(windowLength) || peak > heldPeak) {
      heldPeak = peak;
      peakAge = 0;
    }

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
    return left == 0.0f && right == 0.0f ? 1.0f : gain;
  }
};

}  // namespace hv
