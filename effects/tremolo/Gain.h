// The tremolo's gain from the oscillator value h (0..1) and the smoothed
// bipolar depth d (-1..+1). With d > 0 the gain swings between 1 - d and 1
// following the oscillator; with d < 0 between 1 and 1 - |d| following the
// inverted oscillator; d = 0 leaves the signal alone.
#pragma once

namespace hv::tremolo {

inline float gain(float h, float d) { return d < 0.0f ? 1.0f + d * h : 1.0f - (1.0f - h) * d; }

}  // namespace hv::tremolo
