// The Flanger's identity and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/TempoSync.h"

namespace hv::flanger {

enum Param : int { kBypass, kSync, kRate, kDelay, kRange, kFeedback, kDepth, kNumParams };

// Longest centre delay; the rings hold twice this, so a full sweep fits.
constexpr float kMaxDelayMs = 10.0f;
// Largest loop gain: the feedback never reaches unity.
constexpr float kFeedbackScale = 0.99f;

// The right oscillator's rate: free v^2 * 19.9 + 0.1 Hz (0.1 to 20 Hz),
// synced a note value of kRateDivisions.
inline float freeRateHz(float v) { return v * v * 19.9f + 0.1f; }
inline float rateHz(float v, bool sync, HostTempo tempo) { return sync ? LfoRate(v, true, tempo) : freeRateHz(v); }

// Centre delay: v^2 * 9.9 + 0.1 ms.
inline float delayMs(float v) { return v * v * 9.9f + 0.1f; }

// "0.50 Hz", or the note value synced.
inline void formatFlangerRate(float v, char* text, bool sync) {
  writeRateText(text, sync, rateDivision(v), "%.2f Hz", freeRateHz(v));
}

inline void formatFlangerDelay(float v, char* text) { writeNumber(text, "%.2f ms", delayMs(v)); }

// Host names equal the keys. Rate's text reads Sync.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Rate", "Rate", 0.141776f, nullptr, textOnSwitch<formatFlangerRate>, kSync),
    param(L"Delay", "Delay", 0.5f, delayMs, formatFlangerDelay),
    param(L"Range", "Range", 0.5f, nullptr, formatPercent),
    param(L"Feedback", "Feedback", 0.5f, nullptr, formatPercent),
    param(L"Depth", "Depth", 1.0f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Flanger",
    .effectName = "HV Flanger",
    .idChar = '6',
    .presetExtension = "q07",
    .parameters = kParameters,
    .watchTransport = true,
    .forceClip = true,
};

}  // namespace hv::flanger
