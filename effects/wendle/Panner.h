// The auto panner's frame: the oscillator value h (0..1) turns into an
// angle 0..pi/2 whose cosine weights the left input and whose sine the
// right, so the sound moves between the speakers at constant power. The
// smoothed width w (-0.5..+0.5) blends that pair with its cross-fed mirror:
// +0.5 the plain auto-pan, 0 one mono mix on both sides, -0.5 the sides
// swapped.
#pragma once

namespace hv::wendle {

void pan(float& left, float& right, float h, float w);

}  // namespace hv::wendle
