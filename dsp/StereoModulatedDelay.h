// The swept delay pair of the flanger and the chorus: one ModulatedDelay per
// channel, the left oscillator at 0.707 times the right one's rate so that
// the sides sweep out of step, and the lines' output mixed with the input.
#pragma once

#include "dsp/ModulatedDelay.h"

namespace hv {

// One frame's settings, already in units and smoothed by the owner.
struct SweptDelayFrame {
  float delayMs;       // centre delay; above the maximum it plays the maximum
  float rateHz;        // the right oscillator's rate
  float range;         // modulation depth of the delay, 0..1
  float feedbackGain;  // 0 for no feedback
  float mix;           // share of the lines' output, 0 (input only) .. 1
};

struct StereoModulatedDelay {
  static constexpr float kLeftRateRatio = 0.707f;

  ModulatedDelay left;
  ModulatedDelay right;
  float maxDelayMs;

  // Rings for 44.1 kHz, twice maxDelayMs long.
  explicit StereoModulatedDelay(float maxDelayMs);

  // Cleared rings for the new rate. Not for the audio thread.
  void allocate(float sampleRate);

  // Both oscillators back to phase 0: the sweeps start at the centre delay,
  // moving towards longer delays. The rings keep their contents.
  void restart();

  void process(float& l, float& r, const SweptDelayFrame& frame);
};

}  // namespace hv
