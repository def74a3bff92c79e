// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include <cmath>

#include "dsp/DynamicsEnvelope.h"
#include "dsp/MemoizedLaw.h"

namespace hv {

// A level below which the overshoot above thresholdDb is certainly 0: the
// logarithm of any lower level, however the platform's log rounds, lies far
// enough below the threshold (see the margin below). 0 when no such level
// can be shown, so that every level takes the logarithm.
float quietLevelBelow(float thresholdDb);

struct CompressorEnvelope : DynamicsEnvelope {
  // thresholdDb in dB; slope = 1 / ratio (1: no compression); level a linear
  // amplitude. Multiplies both samples by the gain and returns it, for the
  // gain-reduction meters.
  float process(float& a, float& b, float thresholdDb, float slope, float level) {
    // Below the quiet level the logarithm would give an overshoot of 0; a
    // level the bound does not cover (NaN, a negative one) takes it.
    float over = 0.0f;
    if (!(level >= 0.0f && level < quietLevel(thresholdDb, quietLevelBelow))) {
      over = std::log(level + kEnvelopeOffset) * 8.685889f - thresholdDb;
      if (over < 0.0f) over = 0.0f;
    }
    step(over + kEnvelopeOffset);
    // exp(0) is 1 exactly: at rest (no overshoot left) or at slope 1.
    const float exponent = (env - kEnvelopeOffset) * (slope - 1.0f) * 0.115129255f;
    const float gain = exponent == 0.0f ? 1.0f : std::exp(exponent);
    a = a * gain;
    b = b * gain;
    return gain;
  }

  MemoizedLaw quietLevel;  // of the threshold
};

}  // namespace hv
