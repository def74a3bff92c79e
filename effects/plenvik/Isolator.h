// Plenvik's filtering after the input gain, per stereo frame: the splitter
// divides the signal at the two crossovers into low, mid and high bands
// (fourth-order Linkwitz-Riley, summing to an all-pass of the input), each
// band is scaled by its gain, and the three are added back.
#pragma once

#include "dsp/BandSplitter.h"

namespace hv::plenvik {

// This frame's band gains (smoothed, then zeroed by their kill switches).
struct BandGains {
  float low;
  float mid;
  float high;
};

struct Isolator {
  BandSplitter splitter;

  // Crossovers normalised to half the sample rate (smoothed), in either order.
  void process(float& left, float& right, float lowerFn, float upperFn, const BandGains& gains);
};

}  // namespace hv::plenvik
