// A stored parameter value stays as the host or a preset wrote it, even
// outside 0..1 or NaN; the audio reads it held to 0..1, a NaN as the
// parameter's default, so that no stored value can make a law unsafe, loud
// or non-finite. Values inside 0..1 pass unchanged.
#pragma once

namespace hv {

inline float heldUnit(float value, float fallback) {
  if (value >= 0.0f) return value <= 1.0f ? value : 1.0f;
  return value < 0.0f ? 0.0f : fallback;
}

}  // namespace hv
