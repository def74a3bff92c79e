// The bit crusher's laws. Single precision; trunc is truncation toward zero
// to a 32-bit integer.
#pragma once

#include <cmath>
#include <cstdint>

namespace hv::grallow {

// Truncation toward zero that saturates: NaN gives 0 and values beyond the
// 32-bit range give its ends, where a plain conversion is undefined (and on
// x86 gives -2^31 whatever the sign).
inline int32_t truncated(float x) {
  if (x != x) return 0;
  if (x >= 2147483648.0f) return INT32_MAX;
  if (x < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(x);
}

// Crush and Decimate read within 0..1 (NaN as their default 0), so the bit
// depth stays 1 .. 16 and the factor 1 .. 64 whatever a preset stores.
inline float heldUnit(float v) {
  if (!(v > 0.0f)) return 0.0f;
  return v < 1.0f ? v : 1.0f;
}

// 16 at 0, 15 just above 0, 8 at 0.5, 1 at 1.
inline int32_t bitDepth(float crush) { return 1 - truncated((1.0f - heldUnit(crush)) * -15.0f); }

// 2^n, exact for every depth.
inline float quantiserScale(int32_t n) { return std::ldexp(1.0f, n); }

// Truncated to a multiple of 1 / scale: values between -1/scale and +1/scale
// become 0 (the dead zone); a NaN sample becomes 0.
inline float quantised(float x, float scale) {
  return static_cast<float>(truncated(scale * x)) / scale;
}

// 1 at 0 .. 64 at 1.
inline int32_t decimationFactor(float decimate) {
  return 1 - truncated(heldUnit(decimate) * -63.0f);
}

// Frames each captured sample is held: factor k counts frames at 44.1 kHz,
// so factor 1 holds two frames from 88.2 kHz on. rateRatio is
// sampleRate / 44100.
inline int32_t holdLength(int32_t factor, float rateRatio) {
  return truncated(static_cast<float>(factor) * rateRatio);
}

}  // namespace hv::grallow
