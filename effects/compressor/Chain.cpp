// The Compressor's audio path, one frame at a time. Laws and comparisons are
// single precision.
#include <algorithm>
#include <cmath>

#include "dsp/DynamicsLaws.h"
#include "effects/compressor/Plugin.h"

namespace hv::compressor {

void Plugin::beginBlock(int sampleFrames) {
  // Attack and release change at block edges only.
  const float rate = compressorEnvelope.sampleRate;
  compressorEnvelope.attackCoef = envelopeCoefficient(attackMs(v(kAttack)), rate);
  compressorEnvelope.releaseCoef = envelopeCoefficient(releaseMs(v(kRelease)), rate);
  MeteredPluginBase::beginBlock(sampleFrames);
}

void Plugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                           int index) {
  const float dryLeft = *left;
  const float dryRight = *right;

  const float g = smooth(kSmoothInput, decadeGain(v(kInput)));
  float l = dryLeft * g;
  float r = dryRight * g;

  // The side-chain bypasses the input gain; the main input is taken after it.
  const float trim = smooth(kSmoothTrim, decadeGain(v(kTrim)));
  const bool external = v(kExternal) > 0.0f;
  float detLeft = (external ? *auxLeft : l) * trim;
  float detRight = (external ? *auxRight : r) * trim;
  detectorFilter.process(detLeft, detRight, lowCutHz(v(kLowCut)), getSampleRate());

  const bool listen = v(kListen) > 0.0f;
  meters.gatherLevel(kMeterInLeft, listen ? detLeft : l);
  meters.gatherLevel(kMeterInRight, listen ? detRight : r);

  float compLeft = l;
  float compRight = r;
  const float threshold = smooth(kSmoothThreshold, thresholdDb(v(kThresh)));
  const float slope = smooth(kSmoothSlope, compressorSlope(v(kRatio)));
  const float level = std::max(std::fabs(detLeft), std::fabs(detRight));
  const float gain = compressorEnvelope.process(compLeft, compRight, threshold, slope, level);

  // Makeup acts on the compressed share only.
  const float makeup = smooth(kSmoothMakeup, v(kMakeup) * 9.0f + 1.0f);
  const float mix = smooth(kSmoothMix, v(kMix));
  l = (1.0f - mix) * l + compLeft * (mix * makeup);
  r = (1.0f - mix) * r + compRight * (mix * makeup);

  const float m = smooth(kSmoothBypass, bypassTarget(v(kBypass)));
  l = bypassMix(l, dryLeft, m);
  r = bypassMix(r, dryRight, m);

  meters.gatherGain(kMeterGain, gain);
  meters.gatherLevel(kMeterOutLeft, l);
  meters.gatherLevel(kMeterOutRight, r);

  // Listen replaces the output after its meters, also while bypassed.
  *left = listen ? detLeft : l;
  *right = listen ? detRight : r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

}  // namespace hv::compressor
