#include "dsp/ParamSmoother.h"

#include "dsp/Flush.h"

namespace hv {

void ParamSmoother::setSampleRate(float sampleRate) {
  coeff = std::exp(-6.2831855f / (sampleRate * timeMs * 0.001f));
  oneMinusCoeff = 1.0f - coeff;
  current = 0.0f;
  jump = 1.0f;
}

float ParamSmoother::process(float target) {
  if (jump != 0.0f) {
    current = target;
    jump = 0.0f;
  } else {
    current = coeff * current + oneMinusCoeff * target;
  }
  current = flushed(current);
  return current;
}

}  // namespace hv
