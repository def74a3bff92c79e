// The Equaliser's filtering after the input gain, per stereo frame: the low
// cut, then the LF band (bell or low shelf), the LMF and HMF bells and the HF
// band (bell or high shelf). The owner passes this frame's smoothed values.
// A band whose smoothed gain is exactly 0.5 is skipped, its records left as
// they are; so is the record of a switchable band that is not selected, and
// both resume from their old state when they run again.
#pragma once

#include "dsp/StereoCutFilter.h"
#include "dsp/StereoEqBand.h"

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

// Each record holds both channels.
struct EqualiserBands {
  StereoHighPass loCut;
  StereoLowShelfFilter lowShelf;
  StereoBellFilter lowBell;
  StereoBellFilter lowMidBell;
  StereoBellFilter highMidBell;
  StereoHighShelfFilter highShelf;
  StereoBellFilter highBell;

  // In this header, so that the frame loop inlines the records' frame code.
  void process(float& left, float& right, const EqualiserFrame& frame);
};

// The skip rule: a smoothed gain of exactly 0.5 leaves the signal unchanged.
inline bool bandIsFlat(float gain) { return gain == 0.5f; }

inline void EqualiserBands::process(float& left, float& right, const EqualiserFrame& frame) {
  if (frame.loCutOn) {
    // The sections read the warp only when they update their coefficients:
    // the tangent is needed on those frames alone.
    if (loCut.coefficientsDue()) {
      loCut.warp = highPassWarp(frame.loCutFn);
      loCut.damping = kButterworthDamping;
    }
    loCut.process(left, right);
  }
  const auto run = [&](auto& record, const BandSettings& band) {
    record.process(left, right, band.fn, band.shape, band.gain);
  };
  if (!bandIsFlat(frame.low.gain)) {
    if (frame.lowIsBell)
      run(lowBell, frame.low);
    else
      run(lowShelf, frame.low);
  }
  if (!bandIsFlat(frame.lowMid.gain)) run(lowMidBell, frame.lowMid);
  if (!bandIsFlat(frame.highMid.gain)) run(highMidBell, frame.highMid);
  if (!bandIsFlat(frame.high.gain)) {
    if (frame.highIsBell)
      run(highBell, frame.high);
    else
      run(highShelf, frame.high);
  }
}

}  // namespace hv::equaliser
