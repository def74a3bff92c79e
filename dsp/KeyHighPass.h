// The key (detector) filter of the gate, the expander and the compressor: a
// Butterworth high-pass per channel at the Low Cut frequency, so that low
// rumble does not drive the envelope. The sections take a new cut-off only
// at their coefficient updates (every 128 frames), so an owner that reads
// the cut-off on every frame may ask `coefficientsDue` first and set it only
// then: the sections see the same values either way.
#pragma once

#include "dsp/FilterWarp.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/StereoCutFilter.h"

namespace hv {

// The Low Cut law: 10 Hz at 0 to 2000 Hz at 1, not smoothed.
constexpr float lowCutHz(float value) { return value * value * 1990.0f + 10.0f; }

struct KeyHighPass {
  StereoHighPass sections;
  MemoizedLaw warp;  // of the normalised cut-off

  // True when the next process call updates the sections' coefficients.
  bool coefficientsDue() const { return sections.coefficientsDue(); }
  void setCutoff(float cutoffHz, float sampleRate) {
    sections.warp = warp(cutoffHz / (sampleRate * 0.5f), highPassWarp);
    sections.damping = kButterworthDamping;
  }
  void process(float& keyLeft, float& keyRight) { sections.process(keyLeft, keyRight); }
  void process(float& keyLeft, float& keyRight, float cutoffHz, float sampleRate) {
    setCutoff(cutoffHz, sampleRate);
    process(keyLeft, keyRight);
  }
};

}  // namespace hv
