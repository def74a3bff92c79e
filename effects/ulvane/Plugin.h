// The Ulvane mono delay: the inputs summed into two cross-fed lines of one
// time, free or on the host's tempo, so that the echoes alternate between
// them; cut filters on the echoes, the lines placed in the stereo field, an
// equal-power dry/wet mix, a 40 ms bypass crossfade and the forced clip.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/EqualPowerMix.h"
#include "dsp/MemoizedNoteDelay.h"
#include "effects/ulvane/CrossFeedEcho.h"
#include "effects/ulvane/Parameters.h"

namespace hv::ulvane {

// The smoothed quantities, in this order. The cut-offs glide normalised to
// half the sample rate.
enum Smoother : int {
  kSmoothBypass,
  kSmoothFeedback,
  kSmoothWidth,
  kSmoothMix,
  kSmoothLowCut,
  kSmoothHighCut,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // New empty lines of six seconds at the rate.
  void applySampleRate(float rate) override { echo.setSampleRate(rate); }

  // The lines own their memory, six seconds at 44.1 kHz from construction,
  // so audio before the host's first sample rate is safe.
  CrossFeedEcho echo;
  MemoizedNoteDelay timeMs;
  EqualPowerMix mix;
};

}  // namespace hv::ulvane
