// The Compressor: a stereo compressor whose detector listens to the main
// input or to the side-chain on inputs 3 and 4, trimmed and high-passed;
// makeup on the compressed share, a wet/dry mix, Listen to hear the
// detector, a 40 ms bypass crossfade and five meters.
#pragma once

#include "core/MeteredPluginBase.h"
#include "dsp/CompressorEnvelope.h"
#include "dsp/KeyHighPass.h"
#include "dsp/ParamSmoother.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {

// The smoothed quantities, in this order.
enum Smoother : int {
  kSmoothBypass,
  kSmoothTrim,
  kSmoothInput,
  kSmoothThreshold,
  kSmoothSlope,
  kSmoothMakeup,
  kSmoothMix,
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

  // The envelope's state, for tests that watch it.
  const CompressorEnvelope& envelope() const { return compressorEnvelope; }

 private:
  float v(int index) const { return paramValues[index]; }
  float smooth(int k, float target) { return smoothers[k].process(target); }
  void applySampleRate(float rate);

  CompressorEnvelope compressorEnvelope;
  KeyHighPass detectorFilter;
  ParamSmoother smoothers[kNumSmoothers];
};

}  // namespace hv::compressor
