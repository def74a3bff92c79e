// The Equaliser: an input gain, a switchable low cut and four bands (LF bell
// or low shelf, LMF and HMF bells, HF bell or high shelf), then a 40 ms
// bypass crossfade. No meters, no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/equaliser/Bands.h"
#include "effects/equaliser/Parameters.h"

namespace hv::equaliser {

// The smoothed quantities, in this order. Frequencies glide normalised to
// half the sample rate; band gains as their 0..1 values.
enum Smoother : int {
  kSmoothBypass,
  kSmoothInputGain,
  kSmoothLoCut,
  kSmoothLFGain,
  kSmoothLMFGain,
  kSmoothHMFGain,
  kSmoothHFGain,
  kSmoothLFFreq,
  kSmoothLMFFreq,
  kSmoothHMFFreq,
  kSmoothHFFreq,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const EqualiserBands& filterBands() const { return bands; }

 private:
  // One band's values this frame: every smoother steps whether or not the
  // band runs.
  template <Param kFreq, Param kQ, Param kGain>
  BandSettings band(int freqSmoother, int gainSmoother);

  // The filter states stay when the rate changes.
  EqualiserBands bands;
};

}  // namespace hv::equaliser
