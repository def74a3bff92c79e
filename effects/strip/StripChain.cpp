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

// A Butterworth cut section per channel at the warp w.
template <typename Section>
void filterPair(Section (&pair)[2], float w, float& l, float& r) {
  for (Section& section : pair) {
    section.warp = w;
    section.damping = kButterworthDamping;
  }
  l = pair[0].process(l);
  r = pair[1].process(r);
}

// One band record per channel.
template <typename Band>
void processPair(Band (&pair)[2], float& l, float& r, float fn, float shapeOrQ, float gain) {
  l = pair[0].process(l, fn, shapeOrQ, gain);
  r = pair[1].process(r, fn, shapeOrQ, gain);
}

}  // namespace

void StripPlugin::beginBlock(int sampleFrames) {
  compressorEnvelope.setTimes(stripUnits<kCPAtt>(), stripUnits<kCPRel>());
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void StripPlugin::inputFilters(float& l, float& r) {
  const float half = getSampleRate() * 0.5f;
  const float fHighPass = smooth(kSmoothHighPassCut, stripUnits<kHPFCut>() / half);
  const float fLowPass = smooth(kSmoothLowPassCut, stripUnits<kLPFCut>() / half);
  if (stripOn<kHPFOn>()) filterPair(highPass, highPassWarp(fHighPass), l, r);
  if (stripOn<kLPFOn>()) filterPair(lowPass, lowPassWarp(fLowPass), l, r);
}

void StripPlugin::updateTimeConstants() {
  if (stripOn<kGateOn>()) {
    gateEnvelope.setTimes(stripUnits<kGTAtt>(), stripUnits<kGTRel>());
    gateEnvelope.holdSamples = stripUnits<kGTHold>() * 0.001f * gateEnvelope.sampleRate;
  }
  if (stripOn<kCompOn>()) compressorEnvelope.setTimes(stripUnits<kCPAtt>(), stripUnits<kCPRel>());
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
  const float half = getSampleRate() * 0.5f;
  // Smoothed normalised frequency and gain of a band; a band whose smoothed
  // gain is exactly flat runs no record (NaN is not flat).
  struct BandSetting {
    float fn;
    float gain;
    bool flat() const { return gain == 0.5f; }
  };
  const auto band = [&](int freqSmoother, float hz, int gainSmoother, int gainParam) {
    const float fn = smooth(freqSmoother, hz / half);
    return BandSetting{fn, smooth(gainSmoother, v(gainParam))};
  };

  const BandSetting low = band(kSmoothLFFreq, stripUnits<kLFFreq>(), kSmoothLFGain, kLFGain);
  if (!low.flat()) {
    if (isOn(indices.lfPkOn))
      processPair(lowBell, l, r, low.fn, v(kLFQ), low.gain);
    else
      processPair(lowShelf, l, r, low.fn, v(kLFQ), low.gain);
  }

  const BandSetting lowMid = band(kSmoothLMFFreq, stripUnits<kLMFFreq>(), kSmoothLMFGain, kLMFGain);
  if (!lowMid.flat()) processPair(lowMidBell, l, r, lowMid.fn, v(kLMFQ), lowMid.gain);

  const BandSetting highMid = band(kSmoothHMFFreq, stripUnits<kHMFFreq>(), kSmoothHMFGain, kHMFGain);
  if (!highMid.flat()) processPair(highMidBell, l, r, highMid.fn, v(kHMFQ), highMid.gain);

  const BandSetting high = band(kSmoothHFFreq, stripUnits<kHFFreq>(), kSmoothHFGain, kHFGain);
  if (!high.flat()) {
    if (isOn(indices.hfPkOn))
      processPair(highBell, l, r, high.fn, v(indices.hfq), high.gain);
    else
      processPair(highShelf, l, r, high.fn, v(indices.hfq), high.gain);
  }
}

void StripPlugin::gate(float& l, float& r) {
  if (!stripOn<kGateOn>()) return;
  const float db = gateThresholdDb(v(kGTThresh), isOn(indices.gtLoThr));
  const float threshold = smooth(kSmoothGateThreshold, dbToLinear(db));
  gateEnvelope.process(l, r, threshold, 0.0f, louder(l, r));
}

void StripPlugin::compressor(float& l, float& r) {
  if (!stripOn<kCompOn>()) return;
  float compressedLeft = l;
  float compressedRight = r;
  const float threshold = smooth(kSmoothCompThreshold, stripUnits<kCPThresh>());
  const float slope = smooth(kSmoothCompSlope, stripUnits<kCPRatio>());
  // One detector for both channels, fed before compression.
  const float gain =
      compressorEnvelope.process(compressedLeft, compressedRight, threshold, slope, louder(l, r));
  const float makeup = smooth(kSmoothMakeup, stripUnits<kCPMakeup>());
  const float mix = smooth(kSmoothCompMix, v(kCPMix));
  l = mix * compressedLeft * makeup + (1.0f - mix) * l;
  r = mix * compressedRight * makeup + (1.0f - mix) * r;
  meters.gatherGain(kMeterComp, gain);
}

}  // namespace hv::strip
