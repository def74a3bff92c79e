// The Utility's identity, its own laws and texts, and its parameter table.
#pragma once

#include <cstdint>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::utility {

enum Param : int {
  kBypass,
  kTrim,
  kPan,
  kLevel,
  kInMode,
  kInvertL,
  kInvertR,
  kPanLaw,
  kMidSide,
  kHardClip,
  kLoMeter,
  kNumParams
};

// Meters: input left and right (the samples as they arrive), output left and
// right (after the bypass fade).
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight };

enum InputMode : int32_t { kInputNormal, kInputSwap, kInputLeftOnly, kInputRightOnly, kInputMonoMix, kInputMidSide };
enum PanLaw : int32_t { kPanInactive, kPanConstantPower, kPanSsl45, kPanLinear };

inline constexpr const char* kInputModeNames[] = {"Normal", "Swap L/R", "L Only", "R Only", "Mono Mix", "Mid/Side"};
inline constexpr const char* kPanLawNames[] = {"Inactive", "ConstPwr", "SSL45", "Linear"};

// Both sum/difference matrices scale by -3 dB (10^(-3/20)), not 1/sqrt(2):
// encoding twice returns each channel times 2 * 0.70794576^2 = 1.002374.
constexpr float kMatrixGain = 0.70794576f;

// 0 .. 1 (-inf .. 0 dB).
inline float levelGain(float v) { return v * v; }

// "100 L" .. "C" .. "100 R"; a hair off centre reads "0 L" or "0 R".
inline void formatPan(float value, char* text) {
  const float x = (value - 0.5f) * 200.0f;
  if (x < 0.0f) {
    writeNumber(text, "%.0f L", -x);
  } else if (x > 0.0f) {
    writeNumber(text, "%.0f R", x);
  } else {
    copyText(text, "C", 8);
  }
}

// Host names equal the keys but for the polarity, pan-law and matrix switches.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Trim", "Trim", 0.5f, decadeGain, formatGain),
    param(L"Pan", "Pan", 0.5f, nullptr, formatPan),
    param(L"Level", "Level", 1.0f, levelGain, formatLevel),
    choice(L"InMode", "InMode", 0.0f, positionsBelow({0.1f, 0.3f, 0.5f, 0.7f, 0.9f}), kInputModeNames),
    onOffSwitch(L"InvertL", "Invert L", 0.0f),
    onOffSwitch(L"InvertR", "Invert R", 0.0f),
    choice(L"PanLaw", "Pan Law", 0.0f, positionsBelow({0.25f, 0.5f, 0.75f}), kPanLawNames),
    onOffSwitch(L"MidSide", "Mid/Side", 0.0f),
    onOffSwitch(L"HardClip", "HardClip", 0.0f),
    onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Utility",
    .effectName = "HV Utility",
    .idChar = 'F',
    .presetExtension = "q16",
    .parameters = kParameters,
    .meters = kLevelsOnly,
    .loMeter = kLoMeter,
};

}  // namespace hv::utility
