// Second-order low-pass section (bilinear transform, damping = 1/Q), one
// mono biquad. The owner writes `warp` (1 / tan(pi f / fs), see FilterWarp.h)
// and `damping` whenever it likes; the section picks them up at its next
// coefficient update (CutFilter.h).
#pragma once

#include "dsp/CutFilter.h"

namespace hv {

struct LowPassFilter : CutFilter<lowPassCoefficients> {};

}  // namespace hv
