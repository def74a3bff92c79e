// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "dsp/DynamicsEnvelope.h"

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
    // Below the quiet level the logarithm would give an overshoot of 0. The
    // levels are compared by their bits, which order non-negative floats as
    // their values, and put a negative level or a NaN above any quiet level:
    // those take the logarithm.
    const uint32_t thresholdBits = std::bit_cast<uint32_t>(thresholdDb);
    if (thresholdBits != quietThresholdBits) {
      quietThresholdBits = thresholdBits;
      quietLevel = quietLevelBelow(thresholdDb);
    }
    float over = 0.0f;
    if (!(std::bit_cast<uint32_t>(level) < std::bit_cast<uint32_t>(quietLevel))) {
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

  // The quiet level of the threshold with these bits. The first bits are a
  // NaN's, so the first threshold computes its level; a threshold with
  // exactly these bits would find 0, which leaves no level quiet.
  uint32_t quietThresholdBits = 0xffffffffu;
  float quietLevel = 0.0f;
};

}  // namespace hv
