// Yarrowen's laws from stored values to units, in single precision. Each
// reads its value held to 0..1 (NaN as the parameter's default): a resonance
// stored above 1 / 0.95 would make the damping negative and the section
// unstable.
#pragma once

#include "dsp/HeldValue.h"

namespace hv::yarrowen {

// Cut-offs in Hz, 10 .. 20000; the high-pass defaults to 10 Hz and the
// low-pass to 20 kHz.
inline float cutoffHz(float v, float fallback) {
  const float x = heldUnit(v, fallback);
  return x * x * x * 19990.0f + 10.0f;
}
inline float highPassCutoffHz(float v) { return cutoffHz(v, 0.0f); }
inline float lowPassCutoffHz(float v) { return cutoffHz(v, 1.0f); }

// Damping 1/Q of a section: sqrt 2 (Butterworth) at 0 down to 0.05 sqrt 2
// (Q about 14.1) at 1.
inline float resonanceDamping(float v) {
  return 1.4142135f - (heldUnit(v, 0.0f) * 0.95f) * 1.4142135f;
}

}  // namespace hv::yarrowen
