// The Overdrive: a stereo soft clip run at eight times the sample rate
// between low-pass sections, with drive and output level and a 40 ms bypass
// crossfade during which the sections keep running.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/overdrive/OversampledClipper.h"
#include "effects/overdrive/Parameters.h"

namespace hv::overdrive {

// The smoothed quantities, in this order.
enum Smoother : int { kSmoothBypass, kSmoothDrive, kSmoothLevel, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const OversampledClipper& oversampledClipper() const { return clipper; }

 private:
  // The sections keep their states and take the new cut-off at their next
  // coefficient update.
  void applySampleRate(float rate) override { clipper.setSampleRate(rate); }

  OversampledClipper clipper;
};

}  // namespace hv::overdrive
