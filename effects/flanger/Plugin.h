// The Flanger: per channel a delay line of at most 10 ms swept by a sine
// around its centre delay, with feedback, mixed with the dry signal by
// Depth; the left oscillator runs at 0.707 times the right one's rate. Every
// continuous value glides, the rate in hertz and the delay in milliseconds;
// the rate follows the host's tempo when synced, and the sweeps restart when
// the transport starts or the parameters are refreshed.
#pragma once

#include "core/FrameLoop.h"
#include "effects/flanger/Parameters.h"
#include "effects/modulation/ModulationEffects.h"

namespace hv::flanger {

enum Smoother : int {
  kSmoothBypass,
  kSmoothRate,
  kSmoothDelay,
  kSmoothRange,
  kSmoothFeedback,
  kSmoothDepth,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, modulation::SweptLinesEffect<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);
};

}  // namespace hv::flanger
