// One channel of the phaser: a chain of 2 to 12 first-order all-pass stages
// sharing one break frequency, with feedback from the last active stage to
// the chain's input, mixed with the dry sample. The break frequency sweeps
// exponentially up from 100 Hz to rangeFactor * 100 Hz and back down, one
// full cycle per 1 / rate seconds.
#pragma once

#include <cstdint>

namespace hv::phaser {

constexpr int32_t kMaxStages = 12;
// pi * 100 Hz: divided by the sample rate, the warped 100 Hz break frequency.
constexpr float kLowestBreak = 314.15927f;

struct AllPassChain {
  float sampleRate = 44100.0f;
  float rangeFactor = 2.0f;  // written each block
  float feedback = 0.0f;     // loop gain, written each frame
  float depth = 0.0f;        // wet share, written each frame
  float sweep = kLowestBreak / 44100.0f;
  float lowerBound = kLowestBreak / 44100.0f;
  float upperBound = 2.0f * kLowestBreak / 44100.0f;
  float rate = 0.0f;  // Hz, written each block
  float multiplier = 1.0f;
  bool descending = false;
  int32_t stages = 2;  // written each block; read held to 2..kMaxStages
  float lastOut = 0.0f;
  // Stages beyond the active count keep their state and take part again
  // when the count rises.
  float stageIn[kMaxStages] = {};
  float stageOut[kMaxStages] = {};

  // Silent states and the sweep at the bottom; the direction is kept.
  void reset(float newSampleRate);

  // Bounds and per-sample multiplier from rangeFactor and rate, then the
  // sweep held inside the bounds. Once per block.
  void updateSweep();

  float process(float x);
};

}  // namespace hv::phaser
