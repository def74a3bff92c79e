#include "dsp/BandSplitter.h"

#include <cstddef>

namespace hv {
namespace {

template <typename Section>
void setWarps(std::array<Section, 4>& sections, float warp) {
  for (Section& section : sections) {
    section.warp = warp;
    section.damping = kButterworthDamping;
  }
}

// Two identical sections in cascade; channel 0 is left, 1 right.
template <typename Section>
float squared(std::array<Section, 4>& sections, size_t channel, float x) {
  return sections[2 * channel + 1].process(sections[2 * channel].process(x));
}

}  // namespace

void BandSplitter::setFrequencies(float edgeA, float edgeB) {
  lowerEdge = edgeA < edgeB ? edgeA : edgeB;
  upperEdge = edgeA < edgeB ? edgeB : edgeA;
  const float lowerWarp = highPassWarp(lowerEdge);
  const float upperWarp = highPassWarp(upperEdge);
  setWarps(lowerHighPass, lowerWarp);
  setWarps(lowerLowPass, 1.0f / lowerWarp);
  setWarps(highBandHighPass, upperWarp);
  setWarps(midBandLowPass, 1.0f / upperWarp);
  setWarps(lowBandAllPassHighPass, upperWarp);
  setWarps(lowBandAllPassLowPass, 1.0f / upperWarp);
}

void BandSplitter::process(std::span<float, 6> frame) {
  const float input[2] = {frame[0], frame[1]};
  float upper[2];
  float low[2];
  for (size_t c = 0; c < 2; ++c) upper[c] = squared(lowerHighPass, c, input[c]);
  for (size_t c = 0; c < 2; ++c) low[c] = squared(lowerLowPass, c, input[c]);
  for (size_t c = 0; c < 2; ++c) frame[4 + c] = squared(highBandHighPass, c, upper[c]);
  for (size_t c = 0; c < 2; ++c) frame[2 + c] = squared(midBandLowPass, c, upper[c]);
  for (size_t c = 0; c < 2; ++c)
    frame[c] = squared(lowBandAllPassHighPass, c, low[c]) + squared(lowBandAllPassLowPass, c, low[c]);
}

}  // namespace hv
