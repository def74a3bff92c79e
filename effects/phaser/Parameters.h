// The Phaser's identity and parameter table.
#pragma once

#include <cstdint>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/TempoSync.h"

namespace hv::phaser {

enum Param : int { kBypass, kSync, kRate, kRange, kStages, kFeedback, kDepth, kNumParams };

// The sweep rate: free v^2 * 9.99 + 0.01 Hz (0.01 to 10 Hz), synced a note
// value of kRateDivisions. The left chain reads 0.9 v, so it sweeps slower
// (synced, it may pick a longer note value).
inline float freeSweepRateHz(float v) { return v * v * 9.99f + 0.01f; }
inline float sweepRateHz(float v, bool sync, HostTempo tempo) {
  return sync ? LfoRate(v, true, tempo) : freeSweepRateHz(v);
}
constexpr float kLeftRateScale = 0.9f;

// Upper bound of the sweep in hundreds of hertz: 2 to 20, continuous.
inline float rangeFactor(float v) { return v * 18.0f + 2.0f; }

// 2, 4, ... 10, and 12 only at 1.
inline int32_t stageCount(float v) { return 2 + 2 * static_cast<int32_t>(5.0f * v); }

// "0.20 Hz", or the note value synced.
inline void formatPhaserRate(float v, char* text, bool sync) {
  writeRateText(text, sync, rateDivision(v), "%.2f Hz", freeSweepRateHz(v));
}

// Whole hundreds, though the sweep takes the range continuously.
inline void formatPhaserRange(float v, char* text) {
  writeNumber(text, "%.0f Hz", static_cast<float>(static_cast<int32_t>(rangeFactor(v)) * 100));
}

inline void formatStages(float v, char* text) { writeNumber(text, "%.0f", static_cast<float>(stageCount(v))); }

// Host names equal the keys. Rate's text reads Sync; the audio code reads
// Rate, Range and Stages through the laws above.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Rate", "Rate", 0.1379f, nullptr, textOnSwitch<formatPhaserRate>, kSync),
    param(L"Range", "Range", 0.5f, rangeFactor, formatPhaserRange),
    param(L"Stages", "Stages", 0.5f, nullptr, formatStages),
    param(L"Feedback", "Feedback", 0.5f, nullptr, formatPercent),
    param(L"Depth", "Depth", 0.5f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Phaser",
    .effectName = "HV Phaser",
    .idChar = '7',
    .presetExtension = "q08",
    .parameters = kParameters,
    .watchTransport = true,
    .forceClip = true,
};

}  // namespace hv::phaser
