// The Phaser: per channel a chain of 2 to 12 all-pass stages with feedback,
// their common break frequency sweeping between 100 Hz and the Range's upper
// bound, mixed with the dry signal by Depth; the left side sweeps slower.
// Rate, Range and Stages are taken once per block, with the host's tempo
// when synced; the sweeps restart at 100 Hz when the transport starts.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/phaser/Parameters.h"
#include "effects/phaser/StereoChains.h"

namespace hv::phaser {

enum Smoother : int { kSmoothBypass, kSmoothFeedback, kSmoothDepth, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void onTransportStart() override { chains.restartSweeps(); }
  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const StereoChains& sweeps() const { return chains; }

 private:
  void applySampleRate(float rate) override { chains.reset(rate); }

  StereoChains chains;
};

}  // namespace hv::phaser
