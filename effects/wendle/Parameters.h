// The Wendle's identity and parameter table.
#pragma once

#include <cstddef>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"

namespace hv::wendle {

enum Param : int { kBypass, kSync, kRate, kWidth, kShape, kNumParams };

// Synced, the Rate knob spans the 19 note values "8/1" to "1/8".
inline const NoteDivision& syncedDivision(float v) {
  return kRateDivisions[static_cast<size_t>(divisionIndex(v, 19, 0.05263158f))];
}
inline float freeRateHz(float v) { return v * v * 9.9f + 0.1f; }
// Free 0.1 to 10 Hz, or the note value at the host's tempo; not smoothed.
inline float rateHz(float v, bool sync, HostTempo tempo) {
  return sync ? divisionRateHz(syncedDivision(v), tempo) : freeRateHz(v);
}

// -0.5 to +0.5: the plain auto-pan at the top, one mono mix at the centre,
// the sides swapped at the bottom.
inline float panWidth(float v) { return v - 0.5f; }

inline void formatWendleRate(float v, char* text, bool sync) {
  writeRateText(text, sync, syncedDivision(v), "%.3f Hz", freeRateHz(v));
}

// Host names equal the keys. Rate's text reads Sync.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Rate", "Rate", 0.0f, nullptr, textOnSwitch<formatWendleRate>, kSync),
    param(L"Width", "Width", 0.5f, panWidth, formatBipolarPercent),
    choice(L"Shape", "Shape", 0.0f, positionsBelow({0.3f, 0.6f}), kLfoShapeNames),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Wendle",
    .effectName = "HV Wendle",
    .idChar = '8',
    .presetExtension = "q09",
    .parameters = kParameters,
    .watchTransport = true,
};

}  // namespace hv::wendle
