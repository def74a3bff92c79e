// The sections both strips run, one frame at a time. Laws and comparisons
// are single precision; smoothers step only where their section runs.
#include <algorithm>
#include <cmath>

#include "dsp/DynamicsEnvelope.h"
#include "dsp/DynamicsLaws.h"
#include "dsp/FilterWarp.h"
#include "effects/channel/StripPlugin.h"

namespace hv::strip {
namespace {

// A Butterworth cut section per channel at the warp w.
template <typename Section>
void filterPair(Section (&pair)[2], float w, float& l, float& r) {
  // Warp and damping are rewritten every frame so a section follows the smoothed cutoff, and both
  // channels get the same settings.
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
  // Set once per block from the raw knobs; updateTimeConstants sets them again every frame while
  // the compressor is on.
  compressorEnvelope.setTimes(attackMs(v(kCPAtt)), releaseMs(v(kCPRel)));
  MeteredPluginBase::beginBlock(sampleFrames);
}

void StripPlugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                                int index) {
  // Kept for the closing fade to dry, which mixes back to the untouched input.
  const float dryLeft = *left;
  const float dryRight = *right;
  float l = dryLeft;
  float r = dryRight;

  gainInput(l, r, kInput, kSmoothInputGain);
  afterInputGain(l, r);
  inputFilters(l, r);
  // Runs before the sections, so the gate and compressor work with times from this frame's
  // parameter values.
  updateTimeConstants();
  sections(l, r);
  applyGain(l, r, kOutput, kSmoothOutputGain);
  afterOutputGain(l, r);
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  *left = l;
  *right = r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

void StripPlugin::inputFilters(float& l, float& r) {
  const float half = getSampleRate() * 0.5f;
  const float hpCut = v(kHPFCut);
  const float lpCut = v(kLPFCut);
  // Knob squared for finer steps at the low end: 0 gives 10 Hz, 0.5 gives 382.5 Hz, 1 gives 1500
  // Hz. The result is divided by half the rate, so 1500 Hz at 48 kHz is 0.0625. Both smoothers
  // step even with their filter off, so switching a filter on starts from the current cutoff.
  const float fHighPass = smooth(kSmoothHighPassCut, (hpCut * hpCut * 1490.0f + 10.0f) / half);
  const float fLowPass = smooth(kSmoothLowPassCut, (lpCut * lpCut * 13500.0f + 1500.0f) / half);
  if (v(kHPFOn) > 0.0f) filterPair(highPass, highPassWarp(fHighPass), l, r);
  if (v(kLPFOn) > 0.0f) filterPair(lowPass, lowPassWarp(fLowPass), l, r);
}

void StripPlugin::updateTimeConstants() {
  if (v(kGateOn) > 0.0f) {
    gateEnvelope.setTimes(attackMs(v(kGTAtt)), releaseMs(v(kGTRel)));
    const float hold = v(kGTHold);
    // Squared knob times 1000 ms, turned into samples: a knob at 0.5 at 48 kHz gives 250 ms, or
    // 12000 samples.
    gateEnvelope.holdSamples = hold * hold * 1000.0f * 0.001f * gateEnvelope.sampleRate;
  }
  if (v(kCompOn) > 0.0f) compressorEnvelope.setTimes(attackMs(v(kCPAtt)), releaseMs(v(kCPRel)));
}

void StripPlugin::sections(float& l, float& r) {
  // Orders 0 and 1 keep the gate first; any other value puts the equaliser first.
  switch (sectionOrder(v(kGCEOrder))) {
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
}

void StripPlugin::equaliser(float& l, float& r) {
  // Written as not-greater-than, so a NaN switch value counts as off; the gate and compressor test
  // the same way.
  if (!(v(kEQOn) > 0.0f)) return;
  const float half = getSampleRate() * 0.5f;
  // Smoothed normalised frequency and gain of a band; a band whose smoothed
  // gain is exactly flat runs no record (NaN is not flat).
  struct BandSetting {
    float fn;
    float gain;
    bool flat() const { return gain == 0.5f; }
  };
  // Both smoothers step whether or not the band then runs.
  const auto band = [&](int freqSmoother, float hz, int gainSmoother, int gainParam) {
    const float fn = smooth(freqSmoother, hz / half);
    return BandSetting{fn, smooth(gainSmoother, v(gainParam))};
  };

  const float lf = v(kLFFreq);
  // 0 gives 30 Hz, 0.5 gives 172.5 Hz, 1 gives 600 Hz.
  const BandSetting low = band(kSmoothLFFreq, lf * lf * 570.0f + 30.0f, kSmoothLFGain, kLFGain);
  if (!low.flat()) {
    // Bell and shelf keep separate records, so flipping the switch starts the other filter from
    // its own state.
    if (v(indices.lfPkOn) > 0.0f)
      processPair(lowBell, l, r, low.fn, v(kLFQ), low.gain);
    else
      processPair(lowShelf, l, r, low.fn, v(kLFQ), low.gain);
  }

  const float lmf = v(kLMFFreq);
  const BandSetting lowMid =
      band(kSmoothLMFFreq, lmf * lmf * 1850.0f + 150.0f, kSmoothLMFGain, kLMFGain);
  if (!lowMid.flat()) processPair(lowMidBell, l, r, lowMid.fn, v(kLMFQ), lowMid.gain);

  const float hmf = v(kHMFFreq);
  const BandSetting highMid =
      band(kSmoothHMFFreq, hmf * hmf * 7600.0f + 400.0f, kSmoothHMFGain, kHMFGain);
  if (!highMid.flat()) processPair(highMidBell, l, r, highMid.fn, v(kHMFQ), highMid.gain);

  const float hf = v(kHFFreq);
  // 1500 Hz to 20000 Hz.
  const BandSetting high = band(kSmoothHFFreq, hf * hf * 18500.0f + 1500.0f, kSmoothHFGain, kHFGain);
  if (!high.flat()) {
    // Unlike the other bands, the high band takes its Q from the strip's own index.
    if (v(indices.hfPkOn) > 0.0f)
      processPair(highBell, l, r, high.fn, v(indices.hfq), high.gain);
    else
      processPair(highShelf, l, r, high.fn, v(indices.hfq), high.gain);
  }
}

void StripPlugin::gate(float& l, float& r) {
  if (!(v(kGateOn) > 0.0f)) return;
  // The strip's gate range switch picks which range the threshold knob covers.
  const float db = gateThresholdDb(v(kGTThresh), v(indices.gtLoThr) > 0.0f);
  const float threshold = smooth(kSmoothGateThreshold, dbToLinear(db));
  gateEnvelope.process(l, r, threshold, 0.0f, louder(l, r));
}

void StripPlugin::compressor(float& l, float& r) {
  if (!(v(kCompOn) > 0.0f)) return;
  float compressedLeft = l;
  // Working copies for the envelope; l and r keep the uncompressed frame for the dry part of the
  // mix.
  float compressedRight = r;
  const float threshold = smooth(kSmoothCompThreshold, thresholdDb(v(kCPThresh)));
  const float slope =
      smooth(kSmoothCompSlope, compressorSlope(v(kCPRatio)));
  // One detector for both channels, fed before compression.
  const float gain =
      compressorEnvelope.process(compressedLeft, compressedRight, threshold, slope, louder(l, r));
  // A linear makeup factor from 1 to 10: a knob at 0.5 gives 5.5.
  const float makeup = smooth(kSmoothMakeup, v(kCPMakeup) * 9.0f + 1.0f);
  const float mix = smooth(kSmoothCompMix, v(kCPMix));
  // A mix of 1 gives the compressed frame with makeup and 0 the dry frame; makeup never touches
  // the dry part.
  l = mix * compressedLeft * makeup + (1.0f - mix) * l;
  r = mix * compressedRight * makeup + (1.0f - mix) * r;
  // Gathered only while the compressor is on, because the early return skips it otherwise.
  meters.gatherGain(kMeterComp, gain);
}

}  // namespace hv::strip
