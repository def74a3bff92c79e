// The Utility's chain between its input meters and its bypass fade, as free
// functions on one stereo frame. The switches and choices arrive as the
// effect reads them from its rows; trim, pan position and level arrive
// smoothed.
#pragma once

#include <cstdint>

#include "effects/utility/Parameters.h"

namespace hv::utility {

struct Switches {
  bool invertLeft = false;
  bool invertRight = false;
  int32_t inputMode = kInputNormal;
  int32_t panLaw = kPanInactive;
  bool midSide = false;
  bool hardClip = false;
};

struct PanGains {
  float left = 1.0f;
  float right = 1.0f;
};

// The gains of pan law `law` at position w (0 full left, 0.5 centre, 1 full
// right).
PanGains panGains(int32_t law, float w);

// Both outputs come from the pair as it was before the step.
void applyInputMode(int32_t mode, float& left, float& right);

// The output matrix: (left + right, left - right) times -3 dB.
void applyMidSide(float& left, float& right);

// Full scale, -1 .. +1; a NaN sample becomes -1.
float hardClipped(float x);

// Polarity, input mode, trim, the pan gains, level, mid/side matrix and hard
// clip, in this order, on the frame in place.
void processFrame(const Switches& switches, float trim, const PanGains& pan, float level, float& left,
                  float& right);

}  // namespace hv::utility
