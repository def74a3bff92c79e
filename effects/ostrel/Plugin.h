// The Ostrel test-signal generator: a sine, pink noise or white noise at a
// chosen level, added to both channels of the input, with a 40 ms bypass
// crossfade. A transport start restarts the sine at phase 0.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/ostrel/Parameters.h"
#include "effects/ostrel/SignalSource.h"

namespace hv::ostrel {

// The smoothed quantities, in this order.
enum Smoother : int { kSmoothBypass, kSmoothFrequency, kSmoothLevel, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void onTransportStart() override { source.restart(); }
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const SignalSource& signalSource() const { return source; }

 private:
  // The oscillator's phase and the pink states stay.
  void applySampleRate(float rate) override { source.sampleRate = rate; }

  SignalSource source;
};

}  // namespace hv::ostrel
