#include "effects/overdrive/OversampledClipper.h"

#include "dsp/FilterWarp.h"

namespace hv::overdrive {

void OversampledClipper::setSampleRate(float sampleRate) {
  // 34000 / (8 fs) is 17 kHz normalised to half the eightfold rate.
  const float warp = lowPassWarp(kCutoffHz * 2.0f / (sampleRate * static_cast<float>(kOversampling)));
  for (LowPassFilter& section : sections) {
    section.warp = warp;
    section.damping = kButterworthDamping;
  }
}

void OversampledClipper::process(float& left, float& right, float drive, float level) {
  float firstLeft = 0.0f;
  float firstRight = 0.0f;
  for (int i = 0; i < kOversampling; ++i) {
    float a = i == 0 ? left : 0.0f;
    float b = i == 0 ? right : 0.0f;
    a = sections[2].process(sections[0].process(a));
    b = sections[3].process(sections[1].process(b));
    a = softClip(drive * a) * level;
    b = softClip(drive * b) * level;
    a = sections[6].process(sections[4].process(a));
    b = sections[7].process(sections[5].process(b));
    if (i == 0) {
      firstLeft = a;
      firstRight = b;
    }
  }
  left = firstLeft;
  right = firstRight;
}

}  // namespace hv::overdrive
