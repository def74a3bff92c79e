// Stereo peak limiter with 1.5 ms of look-ahead: the signal is delayed so
// that the gain has already fallen when a peak leaves the delay. The owner
// reports `windowLength` to the host as latency, writes `releaseCoef` from
// its release parameter (limiterCoefficient) and feeds the returned gain to
// its gain-reduction meter. The rings are part of the record: nothing to
// allocate or free.
#pragma once

#include <array>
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
  float process(float& left, float& right, float threshold, float ceiling, bool bypass);
};

}  // namespace hv
