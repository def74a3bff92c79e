// A high-pass then a low-pass section per channel, both Butterworth: how the
// reverb band-limits its input and the delays shape their echoes. Cut-offs
// arrive normalised to half the sample rate, usually glided every frame; a
// section reads its warp only when it updates its coefficients, so the
// tangent is taken only then, and the result is the same as writing the warp
// every frame. The warps are held below half the sample rate (FilterWarp.h),
// so a 20 kHz cut-off stays stable at 22.05 and 32 kHz.
#pragma once

#include "dsp/HighPassFilter.h"
#include "dsp/LowPassFilter.h"

namespace hv {

struct CutFilterPair {
  HighPassFilter highPass[2];  // left, right
  LowPassFilter lowPass[2];

  // lowCut: the high-pass cut-off, highCut: the low-pass cut-off (f / (fs/2)).
  void process(float& left, float& right, float lowCut, float highCut);

  // Clears counters and states: the next frame starts afresh.
  void reset();
};

}  // namespace hv
