// The keyed gate's audio path, one frame at a time, shared by the Gate and
// the Expander. Laws and comparisons are single precision.
#include <cmath>

#include "dsp/DynamicsEnvelope.h"
#include "dsp/DynamicsLaws.h"
#include "effects/gate/Plugin.h"

namespace hv::gate {

void Plugin::beginBlock(int sampleFrames) {
  const float rate = envelope.sampleRate;
  envelope.attackCoef = envelopeCoefficient(attackMs(v(variant.attack)), rate);
  // Without a hold control the hold length stays 0 from construction.
  if (variant.hold >= 0) envelope.holdSamples = holdMs(v(variant.hold)) * 0.001f * rate;
  envelope.releaseCoef = envelopeCoefficient(releaseMs(v(variant.release)), rate);
  MeteredPluginBase::beginBlock(sampleFrames);
}

float Plugin::closedGain() {
  if (variant.ratio < 0) return 0.0f;
  return smooth(kSmoothClosedGain, closedGainOfRatio(v(variant.ratio), compressorSlope));
}

void Plugin::processSample(float* left, float* right, float* keyLeft, float* keyRight, int index) {
  float l = *left;
  float r = *right;
  const float dryLeft = l;
  const float dryRight = r;

  const float g = smooth(kSmoothInputGain, inputGain(v(kInput), decadeGain));
  l *= g;
  r *= g;

  // The key: inputs 3 and 4 as they arrive, or the main input after its gain.
  const float trim = smooth(kSmoothTrim, trimGain(v(kTrim), decadeGain));
  const bool external = v(kExternal) > 0.0f;
  float kl = (external ? *keyLeft : l) * trim;
  float kr = (external ? *keyRight : r) * trim;
  keyFilter.process(kl, kr, lowCutHz(v(kLowCut)), getSampleRate());

  const bool listen = v(kListen) > 0.0f;
  meters.gatherLevel(kMeterInLeft, listen ? kl : l);
  meters.gatherLevel(kMeterInRight, listen ? kr : r);

  // The linear threshold is what glides.
  const float db = gateThresholdDb(v(kThresh), v(kLoThresh) > 0.0f);
  const float thr = smooth(kSmoothThreshold, threshold(db, dbToLinear));
  envelope.process(l, r, thr, closedGain(), louder(kl, kr));

  const float m = smooth(kSmoothBypass, bypassTarget(v(kBypass)));
  l = bypassMix(l, dryLeft, m);
  r = bypassMix(r, dryRight, m);
  meters.gatherLevel(kMeterOutLeft, l);
  meters.gatherLevel(kMeterOutRight, r);

  // Listen replaces the output after the meters, also while bypassed.
  *left = listen ? kl : l;
  *right = listen ? kr : r;
  MeteredPluginBase::processSample(left, right, keyLeft, keyRight, index);
}

}  // namespace hv::gate
