// Kelvor, the tilt equaliser: an input gain, then a first-order tilt about
// a pivot per channel, then a 40 ms bypass crossfade. No meters, no latency.
#pragma once

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/kelvor/Parameters.h"
#include "effects/kelvor/TiltFilter.h"

namespace hv::kelvor {

// The smoothed quantities, in this order. The pivot glides as a fraction of
// the full sample rate.
enum Smoother : int { kSmoothBypass, kSmoothInputGain, kSmoothPivot, kSmoothTilt, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

  const TiltFilter& leftFilter() const { return leftTilt; }

 private:
  // The rate and the tilt range into both filters; their states stay. The
  // filters keep no tilt range until the host sets the sample rate, as hosts
  // do before they process.
  void applySampleRate(float rate) override;

  TiltFilter leftTilt;
  TiltFilter rightTilt;
};

}  // namespace hv::kelvor
