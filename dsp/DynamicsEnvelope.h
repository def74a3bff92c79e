// The envelope rule shared by the gate and the compressor: attack toward a
// rising target, hold, then release toward a falling one. The owner stores
// its rate in `sampleRate` and writes the coefficients from its own
// parameters (envelopeCoefficient); the envelope only runs the per-sample law.
// `env` carries an offset of 1e-25 that keeps logs and states off zero.
#pragma once

#include <cfloat>
#include <cmath>

namespace hv {

constexpr float kEnvelopeOffset = 1e-25f;

// exp(-1000 / (ms * sampleRate)): the per-sample coefficient of a time in ms.
inline float envelopeCoefficient(float ms, float sampleRate) {
  return std::exp(-1000.0f / (ms * sampleRate));
}

struct DynamicsEnvelope {
  float sampleRate = 44100.0f;
  float holdCounter = 0.0f;
  float attackCoef = 0.0f;
  float holdSamples = 0.0f;
  float releaseCoef = 0.0f;
  float env = kEnvelopeOffset;

  // The attack and release coefficients of times in ms at the stored rate.
  void setTimes(float attackMs, float releaseMs) {
    attackCoef = envelopeCoefficient(attackMs, sampleRate);
    releaseCoef = envelopeCoefficient(releaseMs, sampleRate);
  }
  // One step toward target t; a target equal to env counts as falling.
  void step(float t) {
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
  // Back to the construction state: gate closed, compressor at unity gain.
  void reset() {
    env = kEnvelopeOffset;
    holdCounter = 0.0f;
  }
};

}  // namespace hv
