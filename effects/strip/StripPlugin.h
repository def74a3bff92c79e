// What the two channel strips, Channel and Tarvel, run alike: the input gain
// and filters, the gate, compressor and four-band equaliser in the GCEOrder
// order, the output gain, the 40 ms bypass fade, their smoothers and meters,
// and touched knobs switching their section on. Each strip's processFrame
// puts the shared steps together with its own:
//
//   dry = input; inputStage; (its own step); sectionStage; (its own step); outputStage
#pragma once

#include "core/SmoothedPluginBase.h"
#include "dsp/CompressorEnvelope.h"
#include "dsp/GateEnvelope.h"
#include "dsp/StereoCutFilter.h"
#include "dsp/StereoEqBand.h"
#include "effects/strip/StripParameters.h"

namespace hv::strip {

// The smoothed quantities, in this order; a strip's own ones follow.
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
  kNumStripSmoothers
};
// Room for a strip's own smoothers (Channel's limiter threshold and
// ceiling); Tarvel leaves them idle.
inline constexpr int kNumOwnSmoothers = 2;

class StripPlugin : public SmoothedPluginBase<kNumStripSmoothers + kNumOwnSmoothers> {
 public:
  StripPlugin(audioMasterCallback audioMaster, const EffectInfo& info, const StripIndices& indices);

  void beginBlock(int sampleFrames) override;
  // The shared sections' knobs; a strip adds its own.
  void parameterTouched(int tag) override;

  // Sets a section's switch to exactly 1 and refreshes the host's display;
  // not sent as automation.
  void switchSectionOn(int index);

 protected:
  // The shared rows' reads bound at compile time: a strip makes a dozen of
  // them on every frame.
  template <int Index>
  float stripUnits() const {
    return unitsOf<kStripParams, Index>();
  }
  template <int Index>
  bool stripOn() const {
    return isOnOf<kStripParams, Index>();
  }
  // A tail switch at its index in this strip's table.
  template <int TailRow>
  bool tailOn(int index) const {
    return positionAt<kStripTailParams[TailRow].reading, kStripTailParams[TailRow].defaultValue>(index) != 0;
  }

  // The input gain, then the input meters take the pair.
  void inputStage(float& left, float& right) { gainInput(left, right, kInput, kSmoothInputGain); }
  // The input filters, the sections in the GCEOrder order, the output gain.
  void sectionStage(float& left, float& right);
  // The bypass fade towards the input as it arrived, then the output meters.
  void outputStage(float& left, float& right, float dryLeft, float dryRight) {
    fadeToDry(left, right, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);
  }
  void applySampleRate(float rate) override {
    gateEnvelope.sampleRate = rate;
    compressorEnvelope.sampleRate = rate;
    for (MemoizedLaw* memo : {&gateAttack, &gateRelease, &compressorAttack, &compressorRelease}) memo->clear();
  }

 private:
  void inputFilters(float& left, float& right);
  // Gate and compressor time constants while their sections are on.
  void updateTimeConstants();
  void equaliser(float& left, float& right);
  void gate(float& left, float& right);
  void compressor(float& left, float& right);

  const StripIndices indices;
  // The envelopes' time coefficients, computed again only when a time
  // changes; the linear gate threshold in each range.
  MemoizedLaw gateAttack, gateRelease, compressorAttack, compressorRelease;
  MemoizedLaw gateThreshold[2];
  GateEnvelope gateEnvelope;
  CompressorEnvelope compressorEnvelope;
  StereoHighPass highPass;
  StereoLowPass lowPass;
  StereoLowShelfFilter lowShelf;
  StereoBellFilter lowBell;
  StereoBellFilter lowMidBell;
  StereoBellFilter highMidBell;
  StereoHighShelfFilter highShelf;
  StereoBellFilter highBell;
};

}  // namespace hv::strip
