// Kelvor's identity, its own laws and texts, and its parameter table.
#pragma once

#include <cmath>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::kelvor {

enum Param : int { kBypass, kInput, kFreq, kGain, kNumParams };

// The pivot in Hz, 500 .. 2500; the tilt filter takes it as a fraction of
// the full sample rate.
inline float pivotHz(float v) { return v * v * 2000.0f + 500.0f; }

// t in -1..1: above 0 the lows rise and the highs fall.
inline float tilt(float v) { return (v - 0.5f) * 2.0f; }

// Decibels of tilt at t = 1, which the filters get with the sample rate.
constexpr float kTiltRangeDb = 12.0f;

// Above the knob's centre the texts carry a plus sign.
inline const char* signedDbFormat(float value) { return value > 0.5f ? "+%.1f dB" : "%.1f dB"; }

// The input gain in dB.
inline void formatInputGain(float value, char* text) {
  writeNumber(text, signedDbFormat(value), std::log(decadeGain(value)) * 8.685889f);
}

inline void formatPivotHz(float value, char* text) { writeHz(text, pivotHz(value)); }

// The tilt as its nominal range, -12 .. +12 dB.
inline void formatTiltGain(float value, char* text) {
  writeNumber(text, signedDbFormat(value), tilt(value) * kTiltRangeDb);
}

// Host names equal the keys.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Input", "Input", 0.5f, decadeGain, formatInputGain),
    param(L"Freq", "Freq", 0.5f, pivotHz, formatPivotHz),
    param(L"Gain", "Gain", 0.5f, tilt, formatTiltGain),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Kelvor",
    .effectName = "HV Kelvor",
    .idChar = 'I',
    .presetExtension = "q19",
    .parameters = kParameters,
};

}  // namespace hv::kelvor
