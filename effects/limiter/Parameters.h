// The Limiter's identity and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::limiter {

enum Param : int { kBypass, kInput, kClip, kThresh, kRelease, kLoMeter, kNumParams };

// Meters: input left and right (after the input gain), the limiter's gain,
// output left and right (after the bypass fade).
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterGain, kMeterOutLeft, kMeterOutRight };

// Host names equal the keys.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Input", "Input", 0.5f, decadeGain, formatGain),
    param(L"Clip", "Clip", 0.5f, ceilingDb, formatCeiling),
    param(L"Thresh", "Thresh", 1.0f, thresholdDb, formatThreshold),
    param(L"Release", "Release", 0.0f, releaseMs, formatReleaseMs),
    onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Limiter",
    .effectName = "HV Limiter",
    .idChar = '4',
    .presetExtension = "q05",
    .parameters = kParameters,
    .meters = kLevelsAndReduction,
    .loMeter = kLoMeter,
};

}  // namespace hv::limiter
