/*
 * Advances the sine carrier by one sample and blends the ring product into each channel.
 */
#include "effects/trevasse/RingModulator.h"

namespace hv::trevasse {

void RingModulator::process(float& left, float& right, float hz, float mix) {
  // Radians per sample: 500 Hz at 44100 Hz gives about 0.0712.
  carrier.increment = hz / sampleRate * 6.2831855f;
  const float c = carrier.next();
  const float ringLeft = c * left;
  const float ringRight = c * right;
  left = (1.0f - mix) * left + mix * ringLeft;
  right = (1.0f - mix) * right + mix * ringRight;
}

}  // namespace hv::trevasse
