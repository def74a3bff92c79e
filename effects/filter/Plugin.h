// The Filter: low-pass, high-pass, band-pass or notch of one to four
// Butterworth sections in series, then a 40 ms bypass crossfade. No meters,
// no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/filter/FilterCascade.h"
#include "effects/filter/Parameters.h"

namespace hv::filter {

// The smoothed quantities, in this order: the cut-off glides normalised to
// half the sample rate.
enum Smoother : int { kSmoothBypass, kSmoothCutoff, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // No section is ever reset: the sections keep their states when the rate
  // changes, and those not running keep theirs until they run again.
  FilterCascade cascade;
};

}  // namespace hv::filter
