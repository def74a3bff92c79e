/*
 * Scales both samples by one gain: the envelope's glide toward 1 above the threshold, or toward
 * floorGain below it.
 */
#include "dsp/GateEnvelope.h"

namespace hv {

void GateEnvelope::process(float& left, float& right, float threshold, float floorGain,
                           float level) {
  step((level > threshold ? 1.0f : floorGain) + kEnvelopeOffset);
  const float gain = env - kEnvelopeOffset;
  left = left * gain;
  right = right * gain;
}

}  // namespace hv
