#include "effects/zenthar/CutoffSweep.h"

#include "dsp/CutoffFraction.h"

namespace hv::zenthar {

float cutoffFraction(float f, float sampleRate) {
  return limitCutoffFraction((f * f * f * 19980.0f + 20.0f) / sampleRate);
}

float CutoffSweep::next(int32_t waveform, float rateHz, float d, float cut, float sampleRate) {
  lfo.increment = lfoIncrement(rateHz, sampleRate);
  lfo.waveform = waveform;
  // Without depth the sweep is the cut-off itself whatever the oscillator
  // says; it only moves on.
  if (d == 0.0f) {
    lfo.advance();
    return cutoffFraction(cut, sampleRate);
  }
  return cutoffFraction(sweepFactor(cut, d, lfo.next()), sampleRate);
}

}  // namespace hv::zenthar
