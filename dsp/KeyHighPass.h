// The key (detector) filter of the gate, the expander and the compressor: a
// Butterworth high-pass per channel at the Low Cut frequency, so that low
// rumble does not drive the envelope. The sections take a new cut-off only
// at their coefficient updates (every 128 frames), so an owner that reads
// the cut-off on every frame may ask `coefficientsDue` first and set it only
// then: the sections see the same values either way.
#pragma once

#include "dsp/FilterWarp.h"
#include "dsp/HighPassFilter.h"
#include "dsp/MemoizedLaw.h"

namespace hv {

// The Low Cut law: 10 Hz at 0 to 2000 Hz at 1, not smoothed.
constexpr float lowCutHz(float value) { return value * value * 1990.0f + 10.0f; }

struct KeyHighPass {
  HighPassFilter left;
  HighPassFilter right;
  MemoizedLaw warp;  // of the normalised cut-off

  // True when the next process call updates the sections' coefficients.
  bool coefficientsDue() const { return left.counter == 0 || right.counter == 0; }
  void setCutoff(float cutoffHz, float sampleRate) {
    left.warp = right.warp = warp(cutoffHz / (sampleRate * 0.5f), highPassWarp);
    left.damping = right.damping = kButterworthDamping;
  }
  void process(float& keyLeft, float& keyRight) {
    keyLeft = left.process(keyLeft);
    keyRight = right.process(keyRight);
  }
  void process(float& keyLeft, float& keyRight, float cutoffHz, float sampleRate) {
    setCutoff(cutoffHz, sampleRate);
    process(keyLeft, keyRight);
  }
};

}  // namespace hv
