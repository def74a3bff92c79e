// The key (detector) filter of the gate, the expander and the compressor: a
// Butterworth high-pass per channel at the Low Cut frequency, so that low
// rumble does not drive the envelope. The cut-off is written on every frame
// and taken by the sections' own coefficient rule.
#pragma once

#include "dsp/HighPassFilter.h"
#include "dsp/MemoizedLaw.h"

namespace hv {

// The Low Cut law: 10 Hz at 0 to 2000 Hz at 1, not smoothed.
constexpr float lowCutHz(float value) { return value * value * 1990.0f + 10.0f; }

struct KeyHighPass {
  HighPassFilter left;
  HighPassFilter right;
  MemoizedLaw warp;  // of the normalised cut-off

  void process(float& keyLeft, float& keyRight, float cutoffHz, float sampleRate);
};

}  // namespace hv
