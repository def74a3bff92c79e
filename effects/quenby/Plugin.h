// The Quenby de-esser: input gain, a three-band split, a compressor on the
// mid band driven by its own peak, the bands summed again (or the mid band
// alone while listening), a 40 ms bypass crossfade and five meters.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/BandSplitter.h"
#include "dsp/CompressorEnvelope.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {

// The smoothed quantities, in this order.
enum Smoother : int {
  kSmoothBypass,
  kSmoothInputGain,
  kSmoothLowerEdge,
  kSmoothUpperEdge,
  kSmoothThreshold,
  kSmoothSlope,
  kNumSmoothers
};

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // The splitter and the envelope keep their states; the envelope times
  // follow at the next block.
  void applySampleRate(float rate) override { envelope.sampleRate = rate; }

  CompressorEnvelope envelope;
  BandSplitter splitter;
};

}  // namespace hv::quenby
