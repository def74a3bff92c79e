// The Chorus's identity and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/TempoSync.h"

namespace hv::chorus {

enum Param : int { kBypass, kSync, kRate, kDelay, kRange, kDepth, kNumParams };

// Longest centre delay; the rings hold twice this, so a full sweep fits.
constexpr float kMaxDelayMs = 50.0f;

// Centre delay: v^2 * 49 + 1 ms.
inline float delayMs(float v) { return v * v * 49.0f + 1.0f; }

// The suite's LFO rate (free v^2 * 19.99 + 0.01 Hz) with two decimals, or
// the note value synced.
inline void formatChorusRate(float v, char* text, bool sync) {
  writeRateText(text, sync, rateDivision(v), "%.2f Hz", LfoRate(v, false, HostTempo{}));
}

inline void formatChorusDelay(float v, char* text) { writeNumber(text, "%.2f ms", delayMs(v)); }

// Host names equal the keys. Rate's text reads Sync; its rate is LfoRate.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Rate", "Rate", 0.070889f, nullptr, textOnSwitch<formatChorusRate>, kSync),
    param(L"Delay", "Delay", 0.5f, delayMs, formatChorusDelay),
    param(L"Range", "Range", 0.5f, nullptr, formatPercent),
    param(L"Depth", "Depth", 1.0f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Chorus",
    .effectName = "HV Chorus",
    .idChar = '5',
    .presetExtension = "q06",
    .parameters = kParameters,
    .watchTransport = true,
};

}  // namespace hv::chorus
