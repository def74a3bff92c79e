/*
 * Produces one noise sample per call: white from the random source, filtered into pink on request.
 */
#include "effects/ostrel/NoiseGenerator.h"

namespace hv::ostrel {

float NoiseGenerator::white(int32_t r) const {
  const float unit = static_cast<float>(r) * 3.0517578e-05f;  // r / 2^15
  // r = 0 gives -32766/32767; r = 32767 gives about +1.0000916.
  return (((unit * 3.0f) * whiteSpan) * 2.0f - (whiteSpan - 1.0f) * 3.0f) * whiteScale;
}

float NoiseGenerator::next(bool pink) {
  const float w = white(random.next15());
  if (!pink) return w;
  // Three one-poles on the same white sample, summed with a direct share of it, then scaled.
  pink0 = pink0 * 0.99765f + w * 0.099046f;
  pink1 = w * 0.296516f + pink1 * 0.963f;
  pink2 = pink2 * 0.57f + w * 1.05269f;
  return (((pink1 + pink0) + pink2) + w * 0.1848f) * 0.16f;
}

}  // namespace hv::ostrel
