// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include "dsp/DynamicsEnvelope.h"

namespace hv {

// Slope of a ratio or amount knob's cube-root law: 1 (no compression) at 0,
// 0.1 (10:1) at 1. A stored value below 0 (or NaN) counts as 0, where the
// cube root would turn the gain into NaN.
inline float compressorSlope(float v) {
  const float amount = v > 0.0f ? v : 0.0f;
  return (1.0f - std::pow(amount, 0.33333334f)) * 0.9f + 0.1f;
}

struct CompressorEnvelope : DynamicsEnvelope {
  // thresholdDb in dB; slope = 1 / ratio (1: no compression); level a linear
  // amplitude. Multiplies both samples by the gain and returns it, for the
  // gain-reduction meters.
  float process(float& a, float& b, float thresholdDb, float slope, float level);
};

}  // namespace hv
