// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include "dsp/DynamicsEnvelope.h"

namespace hv {

struct CompressorEnvelope : DynamicsEnvelope {
  // thresholdDb in dB; slope = 1 / ratio (1: no compression); level a linear
  // amplitude. Multiplies both samples by the gain and returns it, for the
  // gain-reduction meters.
  float process(float& a, float& b, float thresholdDb, float slope, float level);
};

}  // namespace hv
