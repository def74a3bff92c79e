/*
 * Advances the envelope one sample: a one-pole glide toward the target, with release held back
 * holdSamples steps after any rise.
 */
#include "dsp/DynamicsEnvelope.h"

#include "dsp/Flush.h"

namespace hv {

void DynamicsEnvelope::step(float t) {
  if (t > env) {
    env = (env - t) * attackCoef + t;
    holdCounter = 0.0f;
  } else if (holdCounter < holdSamples) {
    holdCounter = holdCounter + 1.0f;
  } else {
    env = (env - t) * releaseCoef + t;
  }
  if (!(std::fabs(env) <= FLT_MAX)) env = kEnvelopeOffset;
}

}  // namespace hv
