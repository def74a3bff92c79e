// The Channel strip: the shared strip (input stage with high-pass and
// low-pass, gate, compressor and four-band equaliser in a selectable order,
// output gain, 40 ms bypass crossfade) with a look-ahead limiter after the
// output gain, and six meters. Reports the limiter's 1.5 ms as latency.
#pragma once

#include "core/FrameLoop.h"
#include "dsp/LookaheadLimiter.h"
#include "effects/channel/Parameters.h"
#include "effects/strip/StripPlugin.h"

namespace hv::channel {

// Channel's own smoothers, after the strip's.
enum Smoother : int { kSmoothLimiterThreshold = kNumStripSmoothers, kSmoothLimiterCeiling };
static_assert(kSmoothLimiterCeiling < kNumStripSmoothers + kNumOwnSmoothers);

class Plugin final : public FrameLoop<Plugin, StripPlugin> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);
  void parameterTouched(int tag) override;

 private:
  void applySampleRate(float rate) override;
  // The limiter, its Release taken per frame while it is on.
  void limiterStage(float& left, float& right);

  LookaheadLimiter limiter;
  MemoizedLaw limiterRelease;  // its coefficient, computed again only when Release changes
};

}  // namespace hv::channel
