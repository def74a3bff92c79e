// Zenthar's filtering per stereo frame: the ladder for LP24, the
// state-variable filter for the other four types. Only the selected filter
// runs; the other keeps its state and takes it up again when selected.
#pragma once

#include "dsp/LadderFilter.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/StateVariableFilter.h"
#include "effects/zenthar/Laws.h"

namespace hv::zenthar {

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
