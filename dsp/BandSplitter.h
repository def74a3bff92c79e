// Splits a stereo signal into low, mid and high bands with fourth-order
// Linkwitz-Riley crossovers (pairs of identical Butterworth sections) at two
// edges. The low band also passes the upper crossover's all-pass, so the
// three bands add up to an all-pass version of the input: flat in level.
#pragma once

#include <array>
#include <span>

#include "dsp/HighPassFilter.h"
#include "dsp/LowPassFilter.h"

namespace hv {

struct BandSplitter {
  // Each group: left first, left second, right first, right second.
  std::array<HighPassFilter, 4> lowerHighPass;
  std::array<LowPassFilter, 4> lowerLowPass;
  std::array<HighPassFilter, 4> highBandHighPass;
  std::array<LowPassFilter, 4> midBandLowPass;
  std::array<HighPassFilter, 4> lowBandAllPassHighPass;
  std::array<LowPassFilter, 4> lowBandAllPassLowPass;
  // The edges normalised to half the sample rate; set them before the first
  // sample (the construction values are no usable edges).
  float lowerEdge = 0.0f;
  float upperEdge = 1.0f;

  // The edges in either order; the sections take them at their next
  // coefficient update. Cheap enough to call every sample.
  void setFrequencies(float edgeA, float edgeB);

  // frame: low left, low right, mid left, mid right, high left, high right.
  // On entry the first two hold the input samples.
  void process(std::span<float, 6> frame);
};

}  // namespace hv
