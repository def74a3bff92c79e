// The mono delay's parameter laws, shared by its audio path and its texts.
// Single precision; each takes the stored value v (0..1).
#pragma once

namespace hv::ulvane {

// Cross-feed gain = v, 1 at the top (echoes repeat for ever). A stored value
// outside 0..1 is held to it (NaN reads as the default 0), so no preset can
// make the loop grow without bound.
inline float feedbackGain(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Both cut-offs on the echoes: v^3 * 19990 + 10 Hz.
inline float echoCutHz(float v) { return v * v * v * 19990.0f + 10.0f; }

// Target of the width smoother: -0.5 (line A left) .. 0.5 (line A right).
inline float placementTarget(float v) { return v - 0.5f; }

}  // namespace hv::ulvane
