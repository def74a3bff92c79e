// Yarrowen, the filter pair: a resonant high-pass, then a resonant low-pass,
// then a 40 ms bypass crossfade. No meters, no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/yarrowen/FilterPair.h"
#include "effects/yarrowen/Parameters.h"

namespace hv::yarrowen {

// The smoothed quantities, in this order: the cut-offs glide normalised to
// half the sample rate; the resonances do not glide.
enum Smoother : int { kSmoothBypass, kSmoothHighPass, kSmoothLowPass, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // The sections keep their states when the rate changes.
  FilterPair pair;
};

}  // namespace hv::yarrowen
