// Kelvor's audio path, one frame at a time, in single precision.
#include "effects/kelvor/Plugin.h"

namespace hv::kelvor {

void Plugin::applySampleRate(float rate) {
  for (TiltFilter* filter : {&leftTilt, &rightTilt}) {
    filter->sampleRate = rate;
    filter->rangeDb = kTiltRangeDb;
  }
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  applyGain(left, right, kInput, kSmoothInputGain);
  const float rate = getSampleRate();
  const float pivot = smoothedUnits(kFreq, kSmoothPivot, [rate](float hz) { return hz / rate; });
  const float t = smoothedUnits(kGain, kSmoothTilt);
  // Both sections have the same rate and range: one mix serves the pair.
  const TiltFilter::Mix mix = leftTilt.mix(pivot, t);
  left = leftTilt.apply(left, mix);
  right = rightTilt.apply(right, mix);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::kelvor
