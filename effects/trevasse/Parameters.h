// The Trevasse ring modulator's identity, its own law and text, and its
// parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"

namespace hv::trevasse {

enum Param : int { kBypass, kRate, kMix, kNumParams };

// Carrier frequency, 2 .. 2000 Hz; the default 0.5 gives 501.5 Hz.
inline float carrierHz(float v) { return v * v * 1998.0f + 2.0f; }

inline void formatCarrierRate(float value, char* text) { writeHz(text, carrierHz(value)); }

// Mix: the share of the product, the value itself.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Rate", "Rate", 0.5f, carrierHz, formatCarrierRate),
    param(L"Mix", "Mix", 1.0f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Trevasse",
    .effectName = "HV Trevasse",
    .idChar = 'H',
    .presetExtension = "q18",
    .parameters = kParameters,
    .watchTransport = true,
};

}  // namespace hv::trevasse
