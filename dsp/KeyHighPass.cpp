#include "dsp/KeyHighPass.h"

#include "dsp/FilterWarp.h"

namespace hv {

void KeyHighPass::process(float& keyLeft, float& keyRight, float cutoffHz, float sampleRate) {
  const float warp = highPassWarp(cutoffHz / (sampleRate * 0.5f));
  left.warp = right.warp = warp;
  left.damping = right.damping = kButterworthDamping;
  keyLeft = left.process(keyLeft);
  keyRight = right.process(keyRight);
}

}  // namespace hv
