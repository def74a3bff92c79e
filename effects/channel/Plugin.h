// The Channel strip: input stage with high-pass and low-pass, gate,
// compressor and four-band equaliser in a selectable order, output stage
// with a look-ahead limiter, a 40 ms bypass crossfade and six meters.
#pragma once

#include "core/MeteredPluginBase.h"
#include "dsp/CompressorEnvelope.h"
#include "dsp/EqBandFilter.h"
#include "dsp/GateEnvelope.h"
#include "dsp/HighPassFilter.h"
#include "dsp/LookaheadLimiter.h"
#include "dsp/LowPassFilter.h"
#include "dsp/ParamSmoother.h"
#include "effects/channel/Parameters.h"

namespace hv::channel {

// The smoothed quantities, in this order.
enum Smoother : int {
  kSmoothBypass,
  kSmoothInputGain,
  kSmoothHighPassCut,
  kSmoothLowPassCut,
  kSmoothLFFreq,
  kSmoothLFGain,
  kSmoothLMFFreq,
  kSmoothLMFGain,
  kSmoothHMFFreq,
  kSmoothHMFGain,
  kSmoothHFFreq,
  kSmoothHFGain,
  kSmoothGateThreshold,
  kSmoothCompThreshold,
  kSmoothCompSlope,
  kSmoothMakeup,
  kSmoothCompMix,
  kSmoothOutputGain,
  kSmoothLimiterThreshold,
  kSmoothLimiterCeiling,
  kNumSmoothers
};

class Plugin : public MeteredPluginBase {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void setSampleRate(float rate) override;
  void getParameterDisplay(VstInt32 index, char* text) override;
  void refreshParameters() override;
  void beginBlock(int sampleFrames) override;
  void processSample(float* left, float* right, float* auxLeft, float* auxRight,
                     int index) override;
  void parameterTouched(int tag) override;

  // Sets a section's switch to exactly 1 and refreshes the host's display;
  // not sent as automation. Shared with Tarvel.
  void switchSectionOn(int index);

 private:
  float v(int index) const { return paramValues[index]; }
  float smooth(int k, float target) { return smoothers[k].process(target); }
  void applySampleRate(float rate);
  void inputStage(float& left, float& right);
  void equaliser(float& left, float& right);
  void gate(float& left, float& right);
  void compressor(float& left, float& right);
  void outputStage(float& left, float& right);

  GateEnvelope gateEnvelope;
  CompressorEnvelope compressorEnvelope;
  LookaheadLimiter limiter;
  HighPassFilter highPass[2];
  LowPassFilter lowPass[2];
  LowShelfFilter lowShelf[2];
  BellFilter lowBell[2];
  BellFilter lowMidBell[2];
  BellFilter highMidBell[2];
  HighShelfFilter highShelf[2];
  BellFilter highBell[2];
  ParamSmoother smoothers[kNumSmoothers];
};

}  // namespace hv::channel
