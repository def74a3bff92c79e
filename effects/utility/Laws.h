// The Utility's parameter laws, shared by its audio path and its texts.
// Single precision; the choices are strict "below" tests on the stored value,
// so the switch positions k / (n - 1) land between two thresholds.
#pragma once

#include <cstdint>

#include "dsp/DynamicsLaws.h"

namespace hv::utility {

enum InputMode : int32_t {
  kInputNormal = 0,
  kInputSwap = 1,
  kInputLeftOnly = 2,
  kInputRightOnly = 3,
  kInputMonoMix = 4,
  kInputMidSide = 5,
};

enum PanLaw : int32_t {
  kPanInactive = 0,
  kPanConstantPower = 1,
  kPanSsl45 = 2,
  kPanLinear = 3,
};

// Both sum/difference matrices scale by -3 dB (10^(-3/20)), not 1/sqrt(2):
// encoding twice returns each channel times 2 * 0.70794576^2 = 1.002374.
constexpr float kMatrixGain = 0.70794576f;

// Anything not below 0.9 (NaN as well) is the sum/difference encode.
inline int32_t inputModeIndex(float v) {
  if (v < 0.1f) return kInputNormal;
  if (v < 0.3f) return kInputSwap;
  if (v < 0.5f) return kInputLeftOnly;
  if (v < 0.7f) return kInputRightOnly;
  if (v < 0.9f) return kInputMonoMix;
  return kInputMidSide;
}

// Anything not below 0.75 (NaN as well) is the linear law.
inline int32_t panLawIndex(float v) {
  if (v < 0.25f) return kPanInactive;
  if (v < 0.5f) return kPanConstantPower;
  if (v < 0.75f) return kPanSsl45;
  return kPanLinear;
}

// 0.1 .. 10 (-20 .. +20 dB), the law of the shared gain text.
inline float trimGain(float v) { return decadeGain(v); }

// 0 .. 1 (-inf .. 0 dB).
inline float levelGain(float v) { return v * v; }

}  // namespace hv::utility
