/*
 * Sets both key sections to a Butterworth high-pass at cutoffHz, normalised to half the sample
 * rate, then filters each channel in place.
 */
#include "dsp/KeyHighPass.h"

#include "dsp/FilterWarp.h"

namespace hv {

void KeyHighPass::process(float& keyLeft, float& keyRight, float cutoffHz, float sampleRate) {
  left.warp = right.warp = warp(cutoffHz / (sampleRate * 0.5f), highPassWarp);
  left.damping = right.damping = kButterworthDamping;
  keyLeft = left.process(keyLeft);
  keyRight = right.process(keyRight);
}

}  // namespace hv
