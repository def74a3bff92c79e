// The phaser's two channels. The sweep settings change once per block; the
// left chain takes a slightly slower rate, so the sides drift apart.
#pragma once

#include <cstdint>

#include "effects/phaser/AllPassChain.h"

namespace hv::phaser {

// One block's settings, in units (see Parameters.h).
struct SweepSettings {
  float leftRateHz;
  float rightRateHz;
  int32_t stages;
  float rangeFactor;
};

struct StereoChains {
  // Largest loop gain: the feedback never reaches unity.
  static constexpr float kFeedbackScale = 0.95f;

  AllPassChain left;
  AllPassChain right;

  void reset(float sampleRate);

  // Both sweeps back to 100 Hz, each keeping its direction.
  void restartSweeps();

  void beginBlock(const SweepSettings& settings);

  // feedback and depth: the smoothed 0..1 values of the frame.
  void process(float& l, float& r, float feedback, float depth);
};

}  // namespace hv::phaser
