// The Trevasse ring modulator: the input times a sine carrier of 2 Hz to
// 2 kHz, mixed with the input, with a 40 ms bypass crossfade. The carrier
// runs from construction; a transport start restarts it at phase 0.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/trevasse/Parameters.h"
#include "effects/trevasse/RingModulator.h"

namespace hv::trevasse {

// The smoothed quantities, in this order. The rate is not smoothed.
enum Smoother : int { kSmoothBypass, kSmoothMix, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void onTransportStart() override { ring.restart(); }
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // The carrier's phase stays.
  void applySampleRate(float rate) override { ring.sampleRate = rate; }

  RingModulator ring;
};

}  // namespace hv::trevasse
