// The generator's parameter laws, shared by its audio path and its texts.
// Single precision.
#pragma once

#include <cstdint>

namespace hv::ostrel {

enum Function : int32_t {
  kFunctionSine = 0,
  kFunctionPink = 1,
  kFunctionWhite = 2,
};

// 20 .. 20000 Hz; the default 0.276 gives 440.07 Hz.
inline float sineFrequencyHz(float v) { return v * v * v * 19980.0f + 20.0f; }

// Linear gain of the generated signal, 0 .. 1.
inline float generatorGain(float v) { return v * v; }

// Anything not below 0.6 (NaN as well) is white noise.
inline int32_t functionIndex(float v) {
  if (v < 0.3f) return kFunctionSine;
  if (v < 0.6f) return kFunctionPink;
  return kFunctionWhite;
}

}  // namespace hv::ostrel
