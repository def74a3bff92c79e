// The Tremolo's identity and parameter table.
#pragma once

#include <cstddef>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"

namespace hv::tremolo {

enum Param : int { kBypass, kSync, kShape, kRate, kDepth, kNumParams };

// Synced, the Rate knob spans the 20 note values "2/1" to "1/32T".
inline const NoteDivision& syncedDivision(float v) {
  return kRateDivisions[static_cast<size_t>(6 + divisionIndex(v, 20, 0.05f))];
}
inline float freeRateHz(float v) { return v * v * 19.5f + 0.5f; }
// Free 0.5 to 20 Hz, or the note value at the host's tempo; not smoothed.
inline float rateHz(float v, bool sync, HostTempo tempo) {
  return sync ? divisionRateHz(syncedDivision(v), tempo) : freeRateHz(v);
}

// -1 to +1, 0 (no tremolo) at the knob's centre; below it the oscillator
// works inverted.
inline float bipolarDepth(float v) { return (v - 0.5f) * 2.0f; }

inline void formatTremoloRate(float v, char* text, bool sync) {
  writeRateText(text, sync, syncedDivision(v), "%.3f Hz", freeRateHz(v));
}

// Host names equal the keys. Rate's text reads Sync.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    choice(L"Shape", "Shape", 0.0f, positionsBelow({0.3f, 0.6f}), kLfoShapeNames),
    dependentParam(L"Rate", "Rate", 0.0f, nullptr, textOnSwitch<formatTremoloRate>, kSync),
    param(L"Depth", "Depth", 0.5f, bipolarDepth, formatBipolarPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Tremolo",
    .effectName = "HV Tremolo",
    .idChar = '9',
    .presetExtension = "q10",
    .parameters = kParameters,
    .watchTransport = true,
};

}  // namespace hv::tremolo
