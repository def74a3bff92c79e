/*
 * Derives the coefficient from timeMs and the new rate and resets current to 0.
 */
#include "dsp/ParamSmoother.h"

namespace hv {

void ParamSmoother::setSampleRate(float sampleRate) {
  coeff = std::exp(-6.2831855f / (sampleRate * timeMs * 0.001f));
  oneMinusCoeff = 1.0f - coeff;
  current = 0.0f;
  jump = 1.0f;
}

}  // namespace hv
