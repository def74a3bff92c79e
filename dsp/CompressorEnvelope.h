// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include <cmath>

#include "dsp/DynamicsEnvelope.h"

namespace hv {

struct CompressorEnvelope : DynamicsEnvelope {
  // thresholdDb in dB; slope = 1 / ratio (1: no compression); level a linear
  // amplitude. Multiplies both samples by the gain and returns it, for the
  // gain-reduction meters.
  float process(float& a, float& b, float thresholdDb, float slope, float level) {
    float over = std::log(level + kEnvelopeOffset) * 8.685889f - thresholdDb;
    if (over < 0.0f) over = 0.0f;
    step(over + kEnvelopeOffset);
    const float gain = std::exp((env - kEnvelopeOffset) * (slope - 1.0f) * 0.115129255f);
    a = a * gain;
    b = b * gain;
    return gain;
  }
};

}  // namespace hv
