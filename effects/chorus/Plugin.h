// The Chorus: per channel a delay line of at most 50 ms swept by a sine
// around its centre delay, without feedback, mixed with the dry signal by
// Depth; the left oscillator runs at 0.707 times the right one's rate. Rate
// (in hertz), delay (in milliseconds), range and depth glide; the rate
// follows the host's tempo when synced, and the sweeps restart when the
// transport starts or the parameters are refreshed.
#pragma once

#include "core/FrameLoop.h"
#include "effects/chorus/Parameters.h"
#include "effects/modulation/ModulationEffects.h"

namespace hv::chorus {

enum Smoother : int { kSmoothBypass, kSmoothRate, kSmoothDelay, kSmoothRange, kSmoothDepth, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, modulation::SweptLinesEffect<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);
};

}  // namespace hv::chorus
