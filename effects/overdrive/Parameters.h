// The Overdrive's identity, its laws and its parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"

namespace hv::overdrive {

enum Param : int { kBypass, kDrive, kLevel, kNumParams };

// Gain in front of the clip curve, 5 .. 50.
inline float driveGain(float v) { return v * 45.0f + 5.0f; }

// Output gain after the clip curve, 0 .. 1.
inline float outputLevel(float v) { return v * v; }

inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Drive", "Drive", 0.0f, driveGain, formatPercent),
    param(L"Level", "Level", 1.0f, outputLevel, formatLevel),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Overdrive",
    .effectName = "HV Overdrive",
    .idChar = 'L',
    .presetExtension = "q22",
    .parameters = kParameters,
};

}  // namespace hv::overdrive
