// Zenthar's oscillator and the cut-off sweep it drives, once per frame. The
// oscillator runs freely from construction; restart() (on the host's
// transport start) puts it back at phase 0, where the "Sine" shape (a
// unipolar cosine) is at its top.
#pragma once

#include <cstdint>

#include "dsp/Lfo.h"

namespace hv::zenthar {

struct CutoffSweep {
  // Unipolar 0..1; the waveform and increment are written every frame.
  Lfo lfo;

  void restart() { lfo.phase = 0.0f; }

  // This frame's cut-off as a fraction of the sample rate (held below 0.49),
  // before smoothing; advances the oscillator. waveform from
  // lfoWaveformForShape, rateHz from lfoRateHz, d from depth, cut from
  // cutValue.
  float next(int32_t waveform, float rateHz, float d, float cut, float sampleRate);
};

}  // namespace hv::zenthar
