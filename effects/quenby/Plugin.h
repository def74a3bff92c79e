// The Quenby de-esser: input gain, a three-band split, a compressor on the
// mid band driven by its own peak, the bands summed again (or the mid band
// alone while listening), a 40 ms bypass crossfade and five meters.
#pragma once

#include "core/MeteredPluginBase.h"
#include "dsp/BandSplitter.h"
#include "dsp/CompressorEnvelope.h"
#include "dsp/ParamSmoother.h"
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

class Plugin : public MeteredPluginBase {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void setSampleRate(float rate) override;
  void refreshParameters() override;
  void beginBlock(int sampleFrames) override;
  void processSample(float* left, float* right, float* auxLeft, float* auxRight,
                     int index) override;

 private:
  float v(int index) const { return paramValues[index]; }
  float smooth(int k, float target) { return smoothers[k].process(target); }
  void applySampleRate(float rate);

  CompressorEnvelope envelope;
  BandSplitter splitter;
  ParamSmoother smoothers[kNumSmoothers];
};

}  // namespace hv::quenby
