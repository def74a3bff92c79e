// The Chorus: per channel a delay line of at most 50 ms swept by a sine
// around its centre delay, without feedback, mixed with the dry signal by
// Depth; the left oscillator runs at 0.707 times the right one's rate. Rate
// (in hertz), delay (in milliseconds), range and depth glide; the rate
// follows the host's tempo when synced, and the sweeps restart when the
// transport starts or the parameters are refreshed.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/HostTempo.h"
#include "dsp/StereoModulatedDelay.h"
#include "effects/chorus/Parameters.h"

namespace hv::chorus {

enum Smoother : int { kSmoothBypass, kSmoothRate, kSmoothDelay, kSmoothRange, kSmoothDepth, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void refreshParameters() override;
  void onTransportStart() override { lines.restart(); }
  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const StereoModulatedDelay& delayLines() const { return lines; }

 private:
  void applySampleRate(float rate) override { lines.allocate(rate); }

  StereoModulatedDelay lines{kMaxDelayMs};
  // The host's tempo, asked once per block: hosts report their time per block.
  HostTempo tempo;
};

}  // namespace hv::chorus
