// The keyed gate's audio path, one frame at a time, shared by the Gate and
// the Expander. In a header, so that each deliverable's own frame loop binds
// it. Laws and comparisons are single precision. Included by KeyedGate.h.
#pragma once

namespace hv::keyedgate {

inline float KeyedGate::closedGain() {
  if (controls.ratio < 0) return 0.0f;
  return smoothedUnits(controls.ratio, kSmoothClosedGain);
}

inline void KeyedGate::processFrame(float& left, float& right, float keyLeft, float keyRight) {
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
  const float thr = smoothedTarget(kSmoothThreshold, [this] {
    const bool lowRange = isOnOf<kSharedParameters, kLoThresh>();
    return threshold[lowRange](storedValue(kThresh), [this, lowRange](float stored) {
      return dbToLinear(gateThresholdDb(unitsFor(kThresh, stored), lowRange));
    });
  });
  envelope.process(l, r, thr, closedGain(), louder(kl, kr));
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  // Listen replaces the output after the meters, also while bypassed.
  left = listen ? kl : l;
  right = listen ? kr : r;
}

}  // namespace hv::keyedgate
