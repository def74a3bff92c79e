// The sections both strips run, one frame at a time. Laws (the rows') and
// comparisons are single precision; smoothers step only where their section
// runs.
#include <algorithm>
#include <cmath>

#include "dsp/DynamicsEnvelope.h"
#include "dsp/FilterWarp.h"
#include "effects/strip/StripPlugin.h"

namespace hv::strip {
namespace {

// A Butterworth cut section per channel at the normalised frequency fn,
// warped by `warp`. The sections take the warp only at their coefficient
// updates, so it is computed only then.
template <typename Sections>
void filterPair(Sections& pair, float fn, float (*warp)(float), float& l, float& r) {
  if (pair.coefficientsDue()) {
    pair.warp = warp(fn);
    pair.damping = kButterworthDamping;
  }
  pair.process(l, r);
}

}  // namespace

void StripPlugin::beginBlock(int sampleFrames) {
  compressorEnvelope.setTimes(stripUnits<kCPAtt>(), stripUnits<kCPRel>());
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void StripPlugin::inputFilters(float& l, float& r) {
  const float fHighPass = smoothedHalfRateFraction(kHPFCut, kSmoothHighPassCut);
  const float fLowPass = smoothedHalfRateFraction(kLPFCut, kSmoothLowPassCut);
  if (stripOn<kHPFOn>()) filterPair(highPass, fHighPass, highPassWarp, l, r);
  if (stripOn<kLPFOn>()) filterPair(lowPass, fLowPass, lowPassWarp, l, r);
}

void StripPlugin::updateTimeConstants() {
  // The envelopes' own setTimes rule, its exponentials memoized.
  const auto coefficient = [this](MemoizedLaw& memo, int param, float rate) {
    return memoizedUnits(memo, param, [rate](float ms) { return envelopeCoefficient(ms, rate); });
  };
  if (stripOn<kGateOn>()) {
    gateEnvelope.attackCoef = coefficient(gateAttack, kGTAtt, gateEnvelope.sampleRate);
    gateEnvelope.releaseCoef = coefficient(gateRelease, kGTRel, gateEnvelope.sampleRate);
    gateEnvelope.holdSamples = stripUnits<kGTHold>() * 0.001f * gateEnvelope.sampleRate;
  }
  if (stripOn<kCompOn>()) {
    compressorEnvelope.attackCoef = coefficient(compressorAttack, kCPAtt, compressorEnvelope.sampleRate);
    compressorEnvelope.releaseCoef = coefficient(compressorRelease, kCPRel, compressorEnvelope.sampleRate);
  }
}

void StripPlugin::sectionStage(float& l, float& r) {
  inputFilters(l, r);
  updateTimeConstants();
  switch (positionOf<kStripParams, kGCEOrder>()) {
    case 0:
      gate(l, r);
      compressor(l, r);
      equaliser(l, r);
      break;
    case 1:
      gate(l, r);
      equaliser(l, r);
      compressor(l, r);
      break;
    default:
      equaliser(l, r);
      gate(l, r);
      compressor(l, r);
      break;
  }
  applyGain(l, r, kOutput, kSmoothOutputGain);
}

void StripPlugin::equaliser(float& l, float& r) {
  if (!stripOn<kEQOn>()) return;
  // Smoothed normalised frequency and gain of a band; a band whose smoothed
  // gain is exactly flat runs no record (NaN is not flat).
  struct BandSetting {
    float fn;
    float gain;
    bool flat() const { return gain == 0.5f; }
  };
  const auto band = [&](int freqParam, int freqSmoother, int gainParam, int gainSmoother) {
    const float fn = smoothedHalfRateFraction(freqParam, freqSmoother);
    return BandSetting{fn, smoothedUnits(gainParam, gainSmoother)};
  };

  const BandSetting low = band(kLFFreq, kSmoothLFFreq, kLFGain, kSmoothLFGain);
  if (!low.flat()) {
    if (tailOn<kTailLFPkOn>(indices.lfPkOn))
      lowBell.process(l, r, low.fn, v(kLFQ), low.gain);
    else
      lowShelf.process(l, r, low.fn, v(kLFQ), low.gain);
  }

  const BandSetting lowMid = band(kLMFFreq, kSmoothLMFFreq, kLMFGain, kSmoothLMFGain);
  if (!lowMid.flat()) lowMidBell.process(l, r, lowMid.fn, v(kLMFQ), lowMid.gain);

  const BandSetting highMid = band(kHMFFreq, kSmoothHMFFreq, kHMFGain, kSmoothHMFGain);
  if (!highMid.flat()) highMidBell.process(l, r, highMid.fn, v(kHMFQ), highMid.gain);

  const BandSetting high = band(kHFFreq, kSmoothHFFreq, kHFGain, kSmoothHFGain);
  if (!high.flat()) {
    if (tailOn<kTailHFPkOn>(indices.hfPkOn))
      highBell.process(l, r, high.fn, v(indices.hfq), high.gain);
    else
      highShelf.process(l, r, high.fn, v(indices.hfq), high.gain);
  }
}

void StripPlugin::gate(float& l, float& r) {
  if (!stripOn<kGateOn>()) return;
  const float threshold = smoothedTarget(kSmoothGateThreshold, [this] {
    const bool lowRange = tailOn<kTailGTLoThr>(indices.gtLoThr);
    return gateThreshold[lowRange](storedValue(kGTThresh), [this, lowRange](float stored) {
      return dbToLinear(gateThresholdDb(unitsFor(kGTThresh, stored), lowRange));
    });
  });
  gateEnvelope.process(l, r, threshold, 0.0f, louder(l, r));
}

void StripPlugin::compressor(float& l, float& r) {
  if (!stripOn<kCompOn>()) return;
  float compressedLeft = l;
  float compressedRight = r;
  const float threshold = smoothedUnits(kCPThresh, kSmoothCompThreshold);
  const float slope = smoothedUnits(kCPRatio, kSmoothCompSlope);
  // One detector for both channels, fed before compression.
  const float gain =
      compressorEnvelope.process(compressedLeft, compressedRight, threshold, slope, louder(l, r));
  const float makeup = smoothedUnits(kCPMakeup, kSmoothMakeup);
  const float mix = smoothedUnits(kCPMix, kSmoothCompMix);
  l = mix * compressedLeft * makeup + (1.0f - mix) * l;
  r = mix * compressedRight * makeup + (1.0f - mix) * r;
  meters.gatherGain(kMeterComp, gain);
}

}  // namespace hv::strip
