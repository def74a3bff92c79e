#include "effects/zenthar/CutoffSweep.h"

#include "dsp/CutoffFraction.h"

namespace hv::zenthar {

float cutoffFraction(float f, float sampleRate) {
  return limitCutoffFraction((f * f * f * 19980.0f + 20.0f) / sampleRate);
}

float CutoffSweep::next(int32_t waveform, float rateHz, float d, float cut, float sampleRate) {
  lfo.increment = lfoIncrement(rateHz, sampleRate);
  lfo.waveform = waveform;
  const float h = lfo.next();
  return cutoffFraction(sweepFactor(cut, d, h), sampleRate);
}

}  // namespace hv::zenthar
