// The auto panner's frame: the oscillator value h (0..1) turns into an
// angle 0..pi/2 whose cosine weights the left input and whose sine the
// right, so the sound moves between the speakers at constant power. The
// smoothed width w (-0.5..+0.5) blends that pair with its cross-fed mirror:
// +0.5 the plain auto-pan, 0 one mono mix on both sides, -0.5 the sides
// swapped.
#pragma once

#include "dsp/QuarterSine.h"

namespace hv::wendle {

inline void pan(float& left, float& right, float h, float w) {
  // cos and sin of the angle h * pi / 2.
  const float gainLeft = sinQuarterTurn(1.0f - h);
  const float gainRight = sinQuarterTurn(h);
  const float a = 0.5f + w;
  const float b = 0.5f - w;
  const float l = left;
  const float r = right;
  left = a * gainLeft * l + b * gainRight * r;
  right = a * gainRight * r + b * gainLeft * l;
}

}  // namespace hv::wendle
