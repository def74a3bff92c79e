// The Grallow bit crusher's identity, its own laws and texts, and its
// parameter table. Neither Crush nor Decimate glides: the audio code reads
// both laws on every frame.
#pragma once

#include <cstdint>

#include "core/EffectInfo.h"
#include "core/Formatters.h"

namespace hv::grallow {

enum Param : int { kBypass, kCrush, kDecimate, kNumParams };

// Truncation toward zero to a 32-bit integer that saturates: NaN gives 0 and
// values beyond the 32-bit range give its ends, where a plain conversion is
// undefined (and on x86 gives -2^31 whatever the sign).
inline int32_t truncated(float x) {
  if (x != x) return 0;
  if (x >= 2147483648.0f) return INT32_MAX;
  if (x < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(x);
}

// 16 at 0, 15 just above 0, 8 at 0.5, 1 at 1.
inline int32_t bitDepth(float crush) { return 1 - truncated((1.0f - crush) * -15.0f); }

// 1 at 0 .. 64 at 1.
inline int32_t decimationFactor(float decimate) { return 1 - truncated(decimate * -63.0f); }

// "16 bits" .. "1 bit".
inline void formatBits(float value, char* text) {
  const int32_t n = bitDepth(value);
  writeNumber(text, n == 1 ? "%.0f bit" : "%.0f bits", static_cast<float>(n));
}

// The rate the decimation factor gives at 44.1 kHz, whatever the actual rate.
inline void formatDecimate(float value, char* text) {
  writeHz(text, 44100.0f / static_cast<float>(decimationFactor(value)));
}

inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Crush", "Crush", 0.0f, nullptr, formatBits),
    param(L"Decimate", "Decimate", 0.0f, nullptr, formatDecimate),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Grallow",
    .effectName = "HV Grallow",
    .idChar = 'G',
    .presetExtension = "q17",
    .parameters = kParameters,
};

}  // namespace hv::grallow
