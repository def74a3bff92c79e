// Zenthar, the auto filter: a cut-off swept by an oscillator that may follow
// the host's tempo, into a four-pole ladder low-pass or a state-variable
// filter, then a 40 ms bypass crossfade and the output clip, which is always
// on. The oscillator restarts when the host's transport starts. No meters,
// no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/zenthar/AutoFilter.h"
#include "effects/zenthar/CutoffSweep.h"
#include "effects/zenthar/Parameters.h"

namespace hv::zenthar {

// The smoothed quantities, in this order: the swept cut-off as a fraction of
// the sample rate, and the resonance.
enum Smoother : int { kSmoothBypass, kSmoothCutoff, kSmoothResonance, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void onTransportStart() override { sweep.restart(); }
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const CutoffSweep& cutoffSweep() const { return sweep; }
  const AutoFilter& autoFilter() const { return filters; }

 private:
  // The oscillator's phase and both filters' states stay when the rate
  // changes; neither filter is ever reset.
  CutoffSweep sweep;
  AutoFilter filters;
};

}  // namespace hv::zenthar
