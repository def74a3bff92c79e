#include "dsp/CompressorEnvelope.h"

#include <cmath>

namespace hv {

float CompressorEnvelope::process(float& a, float& b, float thresholdDb, float slope,
                                  float level) {
  float over = std::log(level + kEnvelopeOffset) * 8.685889f - thresholdDb;
  if (over < 0.0f) over = 0.0f;
  step(over + kEnvelopeOffset);
  const float gain = std::exp((env - kEnvelopeOffset) * (slope - 1.0f) * 0.115129255f);
  a = a * gain;
  b = b * gain;
  return gain;
}

}  // namespace hv
