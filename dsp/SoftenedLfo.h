// The unipolar oscillator of the tremolo and the auto panner: a 0..1 value
// per sample whose square and saw pass through a 40 ms smoother, so that
// their edges do not click. The cosine goes out as it is and leaves the
// smoother where it was. The smoother belongs to the owner, with its other
// smoothers, so that its sample rate and its jump on a refresh follow theirs.
#pragma once

#include <cstdint>

#include "dsp/Lfo.h"
#include "dsp/ParamSmoother.h"

namespace hv {

struct SoftenedLfo {
  Lfo lfo{kLfoSine, false, 0.0f, 0.0f, 0.0f, 1.0f};
  float sampleRate = 44100.0f;

  // Sets the waveform (an LfoWaveform) and the rate, then takes one value.
  float next(int32_t waveform, float rateHz, ParamSmoother& softener);

  // A restarted cosine begins at its top (1).
  void restart() { lfo.phase = 0.0f; }
};

}  // namespace hv
