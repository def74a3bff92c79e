#include "dsp/SoftenedLfo.h"

namespace hv {

float SoftenedLfo::next(int32_t waveform, float rateHz, ParamSmoother& softener) {
  lfo.increment = rateHz / sampleRate * 6.2831855f;
  lfo.waveform = waveform;
  const float h = lfo.next();
  return waveform == kLfoCosine ? h : softener.process(h);
}

}  // namespace hv
