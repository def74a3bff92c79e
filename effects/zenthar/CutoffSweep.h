// Zenthar's oscillator and the cut-off sweep it drives, once per frame. The
// oscillator runs freely from construction; restart() (on the host's
// transport start) puts it back at phase 0, where the "Sine" shape (a
// unipolar cosine) is at its top.
#pragma once

#include <cstdint>

#include "dsp/Lfo.h"

namespace hv::zenthar {

// Radians per sample for the oscillator.
inline float lfoIncrement(float rateHz, float sampleRate) { return rateHz / sampleRate * 6.2831855f; }

// The cut-off knob value after the sweep by the oscillator's h (0..1): with
// d above 0 it moves between cut * (1 - d) and cut, high when h is high; with
// d below 0 between cut and cut * (1 + d), low when h is high.
inline float sweepFactor(float cut, float d, float h) {
  return d < 0.0f ? cut * (1.0f + d * h) : cut * (1.0f - (1.0f - h) * d);
}

// The swept value through the cubic law (20 .. 20000 Hz) as a fraction of the
// sample rate, held to 0 .. 0.49 so that the warp stays finite and positive.
float cutoffFraction(float f, float sampleRate);

struct CutoffSweep {
  // Unipolar 0..1; the waveform and increment are written every frame.
  Lfo lfo;

  void restart() { lfo.phase = 0.0f; }

  // This frame's cut-off as a fraction of the sample rate, before smoothing;
  // advances the oscillator. d: the signed depth; cut: the Cut knob 0..1.
  float next(int32_t waveform, float rateHz, float d, float cut, float sampleRate);
};

}  // namespace hv::zenthar
