// Splits a stereo signal into low, mid and high bands with fourth-order
// Linkwitz-Riley crossovers (pairs of identical Butterworth sections) at two
// edges. The low band also passes the upper crossover's all-pass, so the
// three bands add up to an all-pass version of the input: flat in level.
#pragma once

#include <array>
#include <span>

#include "dsp/StereoCutFilter.h"

namespace hv {

struct BandSplitter {
  // Each group: the first section, then the second, each for both channels.
  // All of them update their coefficients on the same calls.
  std::array<StereoHighPass, 2> lowerHighPass;
  std::array<StereoLowPass, 2> lowerLowPass;
  std::array<StereoHighPass, 2> highBandHighPass;
  std::array<StereoLowPass, 2> midBandLowPass;
  std::array<StereoHighPass, 2> lowBandAllPassHighPass;
  std::array<StereoLowPass, 2> lowBandAllPassLowPass;
  // The edges normalised to half the sample rate; set them before the first
  // sample (the construction values are no usable edges).
  float lowerEdge = 0.0f;
  float upperEdge = 1.0f;

  // The edges in either order; the sections take them at their next
  // coefficient update. Cheap enough to call every sample: the warps are
  // computed only where the sections take them.
  void setFrequencies(float edgeA, float edgeB) {
    lowerEdge = edgeA < edgeB ? edgeA : edgeB;
    upperEdge = edgeA < edgeB ? edgeB : edgeA;
  }

  // frame: low left, low right, mid left, mid right, high left, high right.
  // On entry the first two hold the input samples.
  void process(std::span<float, 6> frame);
};

}  // namespace hv
