// The Utility: polarity, input mode, trim, pan with four laws, level, a
// sum/difference matrix and a hard clip, with four meters and a 40 ms
// bypass crossfade.
#pragma once

#include <cstdint>

#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "effects/utility/Parameters.h"
#include "effects/utility/Stages.h"

namespace hv::utility {

// The smoothed quantities, in this order.
enum Smoother : int { kSmoothBypass, kSmoothTrim, kSmoothPan, kSmoothLevel, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  Switches readSwitches() const;
  const PanGains& panGainsAt(int32_t law, float w);

  // The pan gains of the last law and position: the position settles, and
  // its cosine and sine need not be taken again on every frame.
  PanGains pan;
  int32_t panLaw = -1;
  uint32_t panPositionBits = 0;
};

}  // namespace hv::utility
