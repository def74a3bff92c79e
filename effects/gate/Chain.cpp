// The keyed gate's audio path, one frame at a time, shared by the Gate and
// the Expander. Laws and comparisons are single precision.
#include "effects/gate/Plugin.h"

namespace hv::gate {

void KeyedGate::beginBlock(int sampleFrames) {
  envelope.setTimes(units(controls.attack), units(controls.release));
  // Without a hold control the hold length stays 0 from construction.
  if (controls.hold >= 0) {
    envelope.holdSamples = units(controls.hold) * 0.001f * envelope.sampleRate;
  }
  KeyedPluginBase::beginBlock(sampleFrames);
}

float KeyedGate::closedGain() {
  if (controls.ratio < 0) return 0.0f;
  return smoothedUnits(controls.ratio, kSmoothClosedGain);
}

void KeyedGate::processFrame(float& left, float& right, float keyLeft, float keyRight) {
  const float dryLeft = left;
  const float dryRight = right;
  float l = dryLeft;
  float r = dryRight;
  applyInputGain(l, r);

  // The key: inputs 3 and 4 as they arrive, or the main input after its gain.
  float kl;
  float kr;
  const bool listen = detectorKey(l, r, keyLeft, keyRight, kl, kr);

  // The linear threshold is what glides.
  const bool lowRange = isOnOf<kParameters, kLoThresh>();
  const float thr = smooth(kSmoothThreshold, threshold[lowRange](storedValue(kThresh), [this, lowRange](float stored) {
                             return dbToLinear(gateThresholdDb(unitsFor(kThresh, stored), lowRange));
                           }));
  envelope.process(l, r, thr, closedGain(), louder(kl, kr));
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  // Listen replaces the output after the meters, also while bypassed.
  left = listen ? kl : l;
  right = listen ? kr : r;
}

}  // namespace hv::gate
