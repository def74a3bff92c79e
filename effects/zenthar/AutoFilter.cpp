/*
 * Filters one stereo frame through Zenthar's ladder or its state-variable filter, chosen by type;
 * both paths share one memoized cut-off warp.
 */
#include "effects/zenthar/AutoFilter.h"

#include "dsp/CutoffFraction.h"

namespace hv::zenthar {

// LP12 and LP24 both fall to the default low-pass mode.
int32_t stateVariableMode(FilterType type) {
  switch (type) {
    case FilterType::kHighPass:
      return kSvfHighPass;
    case FilterType::kBandPass:
      return kSvfBandPass;
    case FilterType::kNotch:
      return kSvfNotch;
    default:
      return kSvfLowPass;
  }
}

void AutoFilter::process(float& left, float& right, FilterType type, float cutoff, float res) {
  const float g = warp(cutoff, trapezoidalWarp);
  // LP24 returns before the state-variable filter is touched, so that filter keeps its state.
  if (type == FilterType::kLowPass24) {
    ladder.warp = g;
    ladder.outputGain = ladderOutputGain(res);
    ladder.feedbackGain = ladderFeedback(res);
    ladder.process(left, right);
    return;
  }
  stateVariable.mode = stateVariableMode(type);
  stateVariable.setCoefficientsForWarp(g, res);
  stateVariable.process(left, right);
}

}  // namespace hv::zenthar
