// Plenvik, the isolator: an input gain, a three-band Linkwitz-Riley split at
// two crossovers, a gain and a kill switch per band, the bands summed again,
// then a 40 ms bypass crossfade. No meters, no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/plenvik/Isolator.h"
#include "effects/plenvik/Parameters.h"

namespace hv::plenvik {

// The smoothed quantities, in this order. The crossovers glide normalised to
// half the sample rate.
enum Smoother : int {
  kSmoothBypass,
  kSmoothInputGain,
  kSmoothLowGain,
  kSmoothMidGain,
  kSmoothHighGain,
  kSmoothLowerCrossover,
  kSmoothUpperCrossover,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // A band's smoothed gain, 0 while its kill is on; the smoother steps
  // either way, so releasing a kill brings back the glided gain at once.
  template <Param kGain, Param kKill>
  float bandGainAfterKill(int smoother);

  // The splitter keeps its states when the rate changes.
  Isolator isolator;
};

}  // namespace hv::plenvik
