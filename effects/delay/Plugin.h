// The Delay: one line per channel up to 6000 ms, free or on the host's
// tempo, per-side feedback with Link, cut filters on the echoes, width, an
// equal-power dry/wet mix, a 40 ms bypass crossfade and the forced clip.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/EqualPowerMix.h"
#include "dsp/MemoizedNoteDelay.h"
#include "effects/delay/Parameters.h"
#include "effects/delay/StereoEcho.h"

namespace hv::delay {

// The smoothed quantities, in this order. The cut-offs glide normalised to
// half the sample rate.
enum Smoother : int { kSmoothBypass, kSmoothLowCut, kSmoothHighCut, kSmoothWidth, kSmoothMix, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // New empty lines of six seconds at the rate.
  void applySampleRate(float rate) override { echo.setSampleRate(rate); }

  // The lines own their memory, six seconds at 44.1 kHz from construction,
  // so audio before the host's first sample rate is safe.
  StereoEcho echo;
  MemoizedNoteDelay leftTimeMs;
  MemoizedNoteDelay rightTimeMs;
  EqualPowerMix mix;
};

}  // namespace hv::delay
