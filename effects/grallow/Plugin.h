// The Grallow bit crusher: each sample truncated to 16 down to 1 bits, then
// held for up to 64 frames (at 44.1 kHz; longer at higher rates), with a
// 40 ms bypass crossfade.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/grallow/BitCrusher.h"
#include "effects/grallow/Parameters.h"

namespace hv::grallow {

// The bypass fade alone: Crush and Decimate act on the next frame.
constexpr int kNumSmoothers = 1;

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  // After a preset load or a resume the hold captures a fresh sample.
  void refreshParameters() override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  void applySampleRate(float rate) override { crusher.setSampleRate(rate); }

  BitCrusher crusher;
};

}  // namespace hv::grallow
