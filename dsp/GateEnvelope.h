// Gate gain from a detector level: opens with the attack time once the level
// is above the threshold, holds, then closes toward floorGain with the
// release time. One gain for both samples (stereo-linked).
#pragma once

#include "dsp/DynamicsEnvelope.h"

namespace hv {

struct GateEnvelope : DynamicsEnvelope {
  // threshold and level are linear amplitudes; a level equal to the
  // threshold counts as below it. floorGain is the closed gate's gain.
  void process(float& left, float& right, float threshold, float floorGain, float level) {
    step((level > threshold ? 1.0f : floorGain) + kEnvelopeOffset);
    const float gain = env - kEnvelopeOffset;
    left = left * gain;
    right = right * gain;
  }
};

}  // namespace hv
