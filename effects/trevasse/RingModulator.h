// A sine carrier multiplying the input, mixed with the input. The carrier's
// frequency is written every frame without smoothing: a change of rate
// changes the frequency at once without a jump in phase.
#pragma once

#include "dsp/Lfo.h"

namespace hv::trevasse {

struct RingModulator {
  Lfo carrier{kLfoSine, true};
  // The rate the carrier's increment is computed from; the owner writes it
  // with every sample-rate change.
  float sampleRate = 44100.0f;

  // One frame in place: the carrier at `hz`, `mix` (smoothed, 0 .. 1) the
  // share of the product.
  void process(float& left, float& right, float hz, float mix);

  // Transport start: the carrier starts again at phase 0, where it is 0.
  void restart() { carrier.phase = 0.0f; }
};

}  // namespace hv::trevasse
