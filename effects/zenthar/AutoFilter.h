// Zenthar's filtering per stereo frame: the ladder for LP24, the
// state-variable filter for the other four types. Only the selected filter
// runs; the other keeps its state and takes it up again when selected.
#pragma once

#include <cstdint>

#include "dsp/LadderFilter.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/StateVariableFilter.h"

namespace hv::zenthar {

// In the order of the Type switch's positions.
enum class FilterType : int32_t { kLowPass24, kLowPass12, kHighPass, kBandPass, kNotch };

// The state-variable mode of the four state-variable types (LP12 .. Notch).
int32_t stateVariableMode(FilterType type);

// The ladder's output gain and feedback for a resonance 0..1: feedback above 4
// (resonance above 0.9) makes the ladder ring on by itself.
inline float ladderOutputGain(float res) { return res * 2.5f + 1.122018f; }
inline float ladderFeedback(float res) { return res * 4.4444447f; }

struct AutoFilter {
  LadderFilter ladder;
  StateVariableFilter stateVariable;
  // tan(pi * cutoff), taken again only when the cut-off moves.
  MemoizedLaw warp;

  // cutoff: the smoothed fraction of the sample rate (cutoffFraction);
  // res: the smoothed resonance 0..1.
  void process(float& left, float& right, FilterType type, float cutoff, float res);
};

}  // namespace hv::zenthar
