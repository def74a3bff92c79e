#include "dsp/StereoEqBand.h"

#include "dsp/FilterWarp.h"

namespace hv {

#if defined(__SSE2__)

// The coefficient updates, every 128 frames: out of line, away from the frame
// loop. The same designs as the mono records.
template <SectionCoefficients (*Corner)(float w, float damping)>
void StereoShelfFilter<Corner>::updateCoefficients(float fn) {
  const float w = highPassWarp(fn);
  corner.set(Corner(w, kButterworthDamping));
  bandHighPass.set(highPassCoefficients(w, kButterworthDamping));
  bandLowPass.set(lowPassCoefficients(1.0f / w, kButterworthDamping));
}

template struct StereoShelfFilter<lowShelfCorner>;
template struct StereoShelfFilter<highShelfCorner>;

void StereoBellFilter::updateCoefficients(float fn, float q) {
  const float w = highPassWarp(fn);
  const float damping = bellDamping(q);
  highPass.set(highPassCoefficients(w, damping));
  lowPass.set(lowPassCoefficients(1.0f / w, damping));
}

#endif

}  // namespace hv
