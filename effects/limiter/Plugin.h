// The Limiter: an input gain, the look-ahead limiter (1.5 ms, reported to
// the host as latency) with its ceiling clamp, a 40 ms bypass crossfade to
// the undelayed input and five meters.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/LookaheadLimiter.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {

// The smoothed quantities, in this order. Ceiling and threshold glide as
// linear amplitudes.
enum Smoother : int { kSmoothBypass, kSmoothInputGain, kSmoothCeiling, kSmoothThreshold, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const LookaheadLimiter& lookahead() const { return limiter; }

 private:
  void applySampleRate(float rate) override;

  // The rings live in the record: the plug-in frees nothing itself.
  LookaheadLimiter limiter;
};

}  // namespace hv::limiter
