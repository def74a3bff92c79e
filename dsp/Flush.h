// The suite sets no flush-to-zero mode, so decaying states are cut off by
// hand before they reach the denormal range. A state that has turned
// non-finite (one bad sample from the host) is cut off as well: otherwise a
// recursive block would output NaN until it is reloaded.
#pragma once

#include <cfloat>
#include <cmath>

namespace hv {

constexpr double kFlushThreshold = 1e-20;

inline float flushed(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  return magnitude < kFlushThreshold || !(magnitude <= FLT_MAX) ? 0.0f : value;
}

inline double flushed(double value) {
  const double magnitude = std::fabs(value);
  return magnitude < kFlushThreshold || !(magnitude <= DBL_MAX) ? 0.0 : value;
}

// For values that are not flushed when tiny (delay lines, envelopes).
inline float finiteOrZero(float value) { return std::fabs(value) <= FLT_MAX ? value : 0.0f; }

}  // namespace hv
