/*
 * Quantises each channel to the crush depth, then holds samples according to the decimation.
 */
#include "effects/grallow/BitCrusher.h"

namespace hv::grallow {

void SampleHold::process(float& left, float& right, int32_t t) {
  // A hold of 1 or less leaves the pair unchanged and leaves the counter untouched.
  if (t <= 1) return;
  if (counter == 0) {
    heldLeft = left;
    heldRight = right;
  }
  // With t = 3, the sample captured at counter 0 is output for three frames.
  counter = counter + 1;
  if (counter >= t) counter = 0;
  left = heldLeft;
  right = heldRight;
}

void BitCrusher::process(float& left, float& right, float crush, float decimate) {
  const float scale = quantiserScale(bitDepth(crush));
  left = quantised(left, scale);
  right = quantised(right, scale);
  // Factor 1 at 88.2 kHz gives 1 * 2.0 = 2 frames held.
  hold.process(left, right, holdLength(decimationFactor(decimate), rateRatio));
}

}  // namespace hv::grallow
