// The Wendle auto panner: one unipolar oscillator, shaped and softened as in
// the Tremolo, moves the sound between the speakers at constant power; the
// bipolar Width blends that with its mirror image (centre: one mono mix,
// left: the sides swapped). The rate is free or follows the host's tempo,
// and the oscillator restarts when the transport starts.
#pragma once

#include "core/FrameLoop.h"
#include "effects/modulation/ModulationEffects.h"
#include "effects/wendle/Parameters.h"

namespace hv::wendle {

// The oscillator smoother softens the square and the saw.
enum Smoother : int { kSmoothBypass, kSmoothWidth, kSmoothOscillator, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, modulation::ShapedLfoEffect<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);
};

}  // namespace hv::wendle
