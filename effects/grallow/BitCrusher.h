// The bit crusher's processing: each sample truncated to the bit depth, then
// a sample-and-hold that keeps the quantised sample of every t-th frame.
#pragma once

#include <cmath>
#include <cstdint>

#include "dsp/MemoizedLaw.h"
#include "effects/grallow/Parameters.h"

namespace hv::grallow {

// 2^n, exact for every depth.
inline float quantiserScale(int32_t n) { return std::ldexp(1.0f, n); }

// Truncated to a multiple of 1 / scale: values between -1/scale and +1/scale
// become 0 (the dead zone); a NaN sample becomes 0.
inline float quantised(float x, float scale) { return static_cast<float>(truncated(scale * x)) / scale; }
// The same with the step 1 / scale given: a power of two, so multiplying by
// it is the division exactly.
inline float quantisedInSteps(float x, float scale, float step) {
  return static_cast<float>(truncated(scale * x)) * step;
}

// Frames each captured sample is held: factor k counts frames at 44.1 kHz,
// so factor 1 holds two frames from 88.2 kHz on. rateRatio is
// sampleRate / 44100.
inline int32_t holdLength(int32_t factor, float rateRatio) {
  return truncated(static_cast<float>(factor) * rateRatio);
}

struct SampleHold {
  int32_t counter = 0;  // frames since the last capture
  float heldLeft = 0.0f;
  float heldRight = 0.0f;

  // From now on the next frame with a hold captures a fresh sample.
  void clear() {
    counter = 0;
    heldLeft = 0.0f;
    heldRight = 0.0f;
  }

  // Captures on the frame where the counter is 0 and outputs the captured
  // pair; t of 1 or less passes the pair and leaves the counter. The counter
  // restarts once it reaches t or more, so a hold shortened midway ends at
  // once instead of never.
  void process(float& left, float& right, int32_t t) {
    if (t <= 1) return;
    if (counter == 0) {
      heldLeft = left;
      heldRight = right;
    }
    counter = counter + 1;
    if (counter >= t) counter = 0;
    left = heldLeft;
    right = heldRight;
  }
};

struct BitCrusher {
  float rateRatio = 1.0f;  // sampleRate / 44100
  SampleHold hold;

  void setSampleRate(float sampleRate) {
    rateRatio = sampleRate / 44100.0f;
    holdOfDecimate = {};
  }

  // One frame in place, from the held Crush and Decimate values.
  void process(float& left, float& right, float crush, float decimate) {
    const float scale = scaleOfCrush(crush, [](float c) { return quantiserScale(bitDepth(c)); });
    const float step = stepOfCrush(crush, [](float c) { return quantiserScale(-bitDepth(c)); });
    left = quantisedInSteps(left, scale, step);
    right = quantisedInSteps(right, scale, step);
    const float t = holdOfDecimate(decimate, [this](float d) {
      return static_cast<float>(holdLength(decimationFactor(d), rateRatio));
    });
    hold.process(left, right, truncated(t));
  }

 private:
  // Crush and Decimate rarely change: their laws run only when they do.
  MemoizedLaw scaleOfCrush;
  MemoizedLaw stepOfCrush;
  MemoizedLaw holdOfDecimate;
};

}  // namespace hv::grallow
