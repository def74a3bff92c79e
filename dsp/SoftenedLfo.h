// The unipolar oscillator of the tremolo and the auto panner: a 0..1 value
// per frame whose square and saw pass through a 40 ms smoother, so that
// their edges do not click. The cosine goes out as it is and leaves the
// smoother where it was. The smoother belongs to the owner, with its other
// smoothers, so that its sample rate and its jump on a refresh follow theirs.
//
// The cosine, square and falling saw of the Shape switch are the Lfo's own,
// evaluated here inline with the cosine from cosOfPhase: the oscillator runs
// on every frame.
#pragma once

#include <cstdint>

#include "dsp/Lfo.h"
#include "dsp/ParamSmoother.h"
#include "dsp/QuarterSine.h"

namespace hv {

struct SoftenedLfo {
  Lfo lfo{kLfoSine, false, 0.0f, 0.0f, 0.0f, 1.0f};
  float sampleRate = 44100.0f;

  // Sets the waveform (an LfoWaveform) and the rate, then takes one value.
  float next(int32_t waveform, float rateHz, ParamSmoother& softener) {
    lfo.increment = rateHz / sampleRate * 6.2831855f;
    lfo.waveform = waveform;
    float h;
    switch (waveform) {
      case kLfoCosine:
        h = (cosOfPhase(lfo.phase) + 1.0f) * 0.5f;
        break;
      case kLfoSquare:
        h = lfo.phase > 3.1415927f ? 0.0f : 1.0f;
        break;
      case kLfoFallingSaw:
        h = 1.0f - lfo.phase / 6.2831855f;
        break;
      default:
        return softener.process(lfo.next());
    }
    lfo.advance();
    return waveform == kLfoCosine ? h : softener.process(h);
  }

  // A restarted cosine begins at its top (1).
  void restart() { lfo.phase = 0.0f; }
};

}  // namespace hv
