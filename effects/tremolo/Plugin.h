// The Tremolo: one unipolar oscillator (sine, square or saw, the square and
// saw softened by a 40 ms smoother) sets the level of both channels; the
// bipolar Depth leaves the signal alone at its centre and works the
// oscillator upright to the right, inverted to the left. The rate is free or
// follows the host's tempo, and the oscillator restarts when the transport
// starts.
#pragma once

#include "core/FrameLoop.h"
#include "effects/modulation/ModulationEffects.h"
#include "effects/tremolo/Parameters.h"

namespace hv::tremolo {

// The oscillator smoother softens the square and the saw.
enum Smoother : int { kSmoothBypass, kSmoothDepth, kSmoothOscillator, kNumSmoothers };

class Plugin final : public FrameLoop<Plugin, modulation::ShapedLfoEffect<kNumSmoothers>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);
};

}  // namespace hv::tremolo
