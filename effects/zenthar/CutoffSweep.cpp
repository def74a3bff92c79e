#include "effects/zenthar/CutoffSweep.h"

#include "effects/zenthar/Laws.h"

namespace hv::zenthar {

float CutoffSweep::next(int32_t waveform, float rateHz, float d, float cut, float sampleRate) {
  lfo.increment = lfoIncrement(rateHz, sampleRate);
  lfo.waveform = waveform;
  const float h = lfo.next();
  return cutoffFraction(sweepFactor(cut, d, h), sampleRate);
}

}  // namespace hv::zenthar
