// Stored parameter values are never clamped: a preset file or a host may hold
// any float there, and its text shows it as stored. The laws that turn a
// value into units read it held to 0..1, with NaN read as the parameter's
// default, so that no stored value can make a filter unstable, a gain loud or
// a result non-finite. Inside 0..1 the value passes unchanged.
#pragma once

namespace hv {

inline float heldUnit(float value, float fallback) {
  if (!(value >= 0.0f)) return value < 0.0f ? 0.0f : fallback;
  return value > 1.0f ? 1.0f : value;
}

}  // namespace hv
