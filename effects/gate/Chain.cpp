// The keyed gate's audio path, one frame at a time, shared by the Gate and
// the Expander. Laws and comparisons are single precision.
#include <cmath>

#include "dsp/DynamicsEnvelope.h"
#include "dsp/DynamicsLaws.h"
#include "effects/gate/Plugin.h"

namespace hv::gate {

void Plugin::beginBlock(int sampleFrames) {
  envelope.setTimes(attackMs(v(variant.attack)), releaseMs(v(variant.release)));
  // Without a hold control the hold length stays 0 from construction.
  if (variant.hold >= 0) {
    envelope.holdSamples = holdMs(v(variant.hold)) * 0.001f * envelope.sampleRate;
  }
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
  applyInputGain(l, r);

  // The key: inputs 3 and 4 as they arrive, or the main input after its gain.
  float kl;
  float kr;
  const bool listen = detectorKey(l, r, *keyLeft, *keyRight, kl, kr);

  // The linear threshold is what glides.
  const float db = gateThresholdDb(v(kThresh), v(kLoThresh) > 0.0f);
  const float thr = smooth(kSmoothThreshold, threshold(db, dbToLinear));
  envelope.process(l, r, thr, closedGain(), louder(kl, kr));

  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  // Listen replaces the output after the meters, also while bypassed.
  *left = listen ? kl : l;
  *right = listen ? kr : r;
  MeteredPluginBase::processSample(left, right, keyLeft, keyRight, index);
}

}  // namespace hv::gate
