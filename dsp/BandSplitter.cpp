/*
 * Splits a stereo frame into three bands with cascaded section pairs at each edge. The input is
 * divided first at the lower edge. The part above is divided again at the upper edge into mid and
 * high. The part below runs through the upper edge's high and low pairs in parallel, and their sum
 * is the low band.
 */
#include "dsp/BandSplitter.h"

namespace hv {
namespace {

template <typename Sections>
void setWarps(std::array<Sections, 2>& sections, float warp) {
  for (Sections& section : sections) {
    section.warp = warp;
    section.damping = kButterworthDamping;
  }
}

// Two identical sections in cascade on the pair.
template <typename Sections>
void squared(std::array<Sections, 2>& sections, float& left, float& right) {
  sections[0].process(left, right);
  sections[1].process(left, right);
}

}  // namespace

void BandSplitter::process(std::span<float, 6> frame) {
  // Only the first section is asked, because every section updates on the same calls; each
  // low-pass takes the reciprocal of its edge's high-pass warp.
  if (lowerHighPass[0].coefficientsDue()) {
    const float lowerWarp = highPassWarp(lowerEdge);
    const float upperWarp = highPassWarp(upperEdge);
    setWarps(lowerHighPass, lowerWarp);
    setWarps(lowerLowPass, 1.0f / lowerWarp);
    setWarps(highBandHighPass, upperWarp);
    setWarps(midBandLowPass, 1.0f / upperWarp);
    setWarps(lowBandAllPassHighPass, upperWarp);
    setWarps(lowBandAllPassLowPass, 1.0f / upperWarp);
  }
  float upperLeft = frame[0], upperRight = frame[1];
  float lowLeft = frame[0], lowRight = frame[1];
  squared(lowerHighPass, upperLeft, upperRight);
  squared(lowerLowPass, lowLeft, lowRight);
  float highLeft = upperLeft, highRight = upperRight;
  squared(highBandHighPass, highLeft, highRight);
  float midLeft = upperLeft, midRight = upperRight;
  squared(midBandLowPass, midLeft, midRight);
  float allPassHighLeft = lowLeft, allPassHighRight = lowRight;
  squared(lowBandAllPassHighPass, allPassHighLeft, allPassHighRight);
  squared(lowBandAllPassLowPass, lowLeft, lowRight);
  // Summing the two upper-edge pairs gives the low band the same phase turn at the upper edge that
  // mid plus high carry.
  frame[0] = allPassHighLeft + lowLeft;
  frame[1] = allPassHighRight + lowRight;
  frame[2] = midLeft;
  frame[3] = midRight;
  frame[4] = highLeft;
  frame[5] = highRight;
}

}  // namespace hv
