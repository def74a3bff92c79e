// The Reverb: the input band-limited by a high-pass and a low-pass section,
// the reverb engine, a linear dry/wet mix with the unfiltered input and a
// 40 ms bypass crossfade. The predelay can follow the host's tempo.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/CutFilterPair.h"
#include "effects/reverb/Parameters.h"
#include "effects/reverb/ReverbEngine.h"

namespace hv::reverb {

// The smoothed quantities, in this order. The cut-offs glide normalised to
// half the sample rate.
enum Smoother : int {
  kSmoothBypass,
  kSmoothDensity,
  kSmoothWidth,
  kSmoothMix,
  kSmoothLowCut,
  kSmoothHighCut,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // Every line follows the new rate and starts empty. Until the host's first
  // rate the engine runs at 44.1 kHz, the base's rate, as it was built.
  void applySampleRate(float rate) override;

  // All of the reverb's memory is part of the object (the factory puts it
  // on the heap); the plug-in frees nothing itself.
  ReverbEngine engine;
  CutFilterPair inputFilters;
};

}  // namespace hv::reverb
