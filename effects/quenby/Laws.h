// The de-esser's parameter laws, shared by its audio path and its texts.
// Single precision, stored values used as they are.
#pragma once

namespace hv::quenby {

// (1 - v) * -80 dB, 0 within a thousandth of a decibel of it.
inline float bandThresholdDb(float v) {
  const float db = (1.0f - v) * -80.0f;
  return db > -0.001f ? 0.0f : db;
}

inline float bandAttackMs(float v) { return v * v * 99.0f + 1.0f; }
inline float bandReleaseMs(float v) { return v * v * 200.0f + 50.0f; }
inline float lowEdgeHz(float v) { return v * v * v * 9000.0f + 1000.0f; }
inline float highEdgeHz(float v) { return v * v * v * 13500.0f + 1500.0f; }

}  // namespace hv::quenby
