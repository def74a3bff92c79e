// The generator's signal: a sine from an audio-rate oscillator, or pink or
// white noise. While a noise plays the oscillator is not stepped, so its
// phase stands still and the sine resumes from it.
#pragma once

#include <cstdint>

#include "dsp/Lfo.h"
#include "effects/ostrel/NoiseGenerator.h"

namespace hv::ostrel {

struct SignalSource {
  Lfo sine{kLfoSine, true};
  NoiseGenerator noise;
  // The rate the oscillator's increment is computed from; the owner writes
  // it with every sample-rate change.
  float sampleRate = 44100.0f;

  // One sample of `function` (Parameters.h), the sine at `hz`.
  float next(int32_t function, float hz);

  // Transport start: the sine starts again from 0 going up, also while a
  // noise plays.
  void restart() { sine.phase = 0.0f; }
};

}  // namespace hv::ostrel
