// The suite sets no flush-to-zero mode, so decaying states are cut off by
// hand before they reach the denormal range. A state that has turned
// non-finite (one bad sample from the host) is cut off as well: otherwise a
// recursive block would output NaN until it is reloaded.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace hv {

constexpr double kFlushThreshold = 1e-20;

// The smallest float whose magnitude, widened to double, is not below the
// threshold: a float compare against it decides exactly what the widened
// compare would, without the conversion on every state update.
inline constexpr float kFlushThresholdFloat = [] {
  const float nearest = static_cast<float>(kFlushThreshold);
  return static_cast<double>(nearest) < kFlushThreshold
             ? std::bit_cast<float>(std::bit_cast<uint32_t>(nearest) + 1u)
             : nearest;
}();
static_assert(static_cast<double>(kFlushThresholdFloat) >= kFlushThreshold);
static_assert(static_cast<double>(std::bit_cast<float>(std::bit_cast<uint32_t>(kFlushThresholdFloat) - 1u)) <
              kFlushThreshold);

// 0 when the magnitude, widened to double, is below 1e-20, or when the value
// is infinite or NaN; else the value.
inline float flushed(float value) {
  const float magnitude = std::fabs(value);
  return magnitude < kFlushThresholdFloat || !(magnitude <= FLT_MAX) ? 0.0f : value;
}

inline double flushed(double value) {
  const double magnitude = std::fabs(value);
  return magnitude < kFlushThreshold || !(magnitude <= DBL_MAX) ? 0.0 : value;
}

// For values that are not flushed when tiny (delay lines, envelopes).
inline float finiteOrZero(float value) { return std::fabs(value) <= FLT_MAX ? value : 0.0f; }

// Neither infinite nor NaN.
inline bool isFiniteValue(double value) { return std::fabs(value) <= DBL_MAX; }

}  // namespace hv
