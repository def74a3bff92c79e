// The Equaliser's filtering after the input gain, per stereo frame: the low
// cut, then the LF band (bell or low shelf), the LMF and HMF bells and the HF
// band (bell or high shelf). The owner passes this frame's smoothed values.
// A band whose smoothed gain is exactly 0.5 is skipped, its records left as
// they are; so is the record of a switchable band that is not selected, and
// both resume from their old state when they run again.
#pragma once

#include <array>

#include "dsp/EqBandFilter.h"
#include "dsp/HighPassFilter.h"

namespace hv::equaliser {

struct BandSettings {
  float fn;     // frequency normalised to half the sample rate (smoothed)
  float shape;  // bell Q or shelf shape 0..1 (stored, unsmoothed)
  float gain;   // band gain 0..1 (smoothed); exactly 0.5 skips the band
};

struct EqualiserFrame {
  bool loCutOn;
  float loCutFn;  // normalised to half the sample rate (smoothed)
  bool lowIsBell;
  BandSettings low;
  BandSettings lowMid;
  BandSettings highMid;
  bool highIsBell;
  BandSettings high;
};

// Left record first in every pair.
struct EqualiserBands {
  std::array<HighPassFilter, 2> loCut;
  std::array<LowShelfFilter, 2> lowShelf;
  std::array<BellFilter, 2> lowBell;
  std::array<BellFilter, 2> lowMidBell;
  std::array<BellFilter, 2> highMidBell;
  std::array<HighShelfFilter, 2> highShelf;
  std::array<BellFilter, 2> highBell;

  void process(float& left, float& right, const EqualiserFrame& frame);
};

// The skip rule: a smoothed gain of exactly 0.5 leaves the signal unchanged.
inline bool bandIsFlat(float gain) { return gain == 0.5f; }

}  // namespace hv::equaliser
