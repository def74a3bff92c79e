// The Reverb's identity, its own laws and texts, and its parameter table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/TextFormat.h"
#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "dsp/HostTempo.h"
#include "dsp/KeyHighPass.h"
#include "dsp/TempoSync.h"

namespace hv::reverb {

enum Param : int {
  kBypass,
  kSync,
  kPredelay,
  kLowCut,
  kHighCut,
  kRoomsize,
  kDamping,
  kWidth,
  kMix,
  kDensity,
  kNumParams
};

// Synced predelays: the first eleven delay divisions, "1/32T" to "1/4".
constexpr int32_t kPredelayDivisionCount = 11;
constexpr float kPredelayDivisionStep = 0.09090909f;

inline int32_t predelayDivision(float v) { return divisionIndex(v, kPredelayDivisionCount, kPredelayDivisionStep); }

inline float freePredelayMs(float v) { return v * v * 1000.0f; }

// Free: v^2 * 1000 ms; synced: the note value's length at the host's tempo.
// It reads Sync and the tempo, so the chain calls it itself.
inline float notePredelayMs(float v, bool sync, HostTempo tempo) {
  if (!sync) return freePredelayMs(v);
  return divisionMs(kDelayDivisions[static_cast<size_t>(predelayDivision(v))], tempo);
}

inline float highCutHz(float v) { return v * v * 19000.0f + 1000.0f; }

// The engine's decay setting: Damping 0 gives the longest tail.
inline float decayInput(float v) { return 1.0f - v; }

inline void formatPredelay(float v, char* text, bool sync) {
  if (sync) {
    copyText(text, kDelayDivisions[static_cast<size_t>(predelayDivision(v))].name, kFormatterCapacity - 1);
  } else {
    writeNumber(text, "%.0f ms", freePredelayMs(v));
  }
}
inline void formatHighCutHz(float v, char* text) { writeHz(text, highCutHz(v)); }

inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Predelay", "Predelay", 0.0f, nullptr, textOnSwitch<formatPredelay>, kSync),
    param(L"LowCut", "Low Cut", 0.0f, lowCutHz, formatLowCutHz),
    param(L"HighCut", "High Cut", 1.0f, highCutHz, formatHighCutHz),
    param(L"Roomsize", "Roomsize", 0.5f, nullptr, formatPercent),
    param(L"Damping", "Damping", 0.5f, decayInput, formatPercent),
    param(L"Width", "Width", 1.0f, nullptr, formatPercent),
    param(L"Mix", "Mix", 0.5f, nullptr, formatPercent),
    param(L"Density", "Density", 0.5f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Reverb",
    .effectName = "HV Reverb",
    .idChar = 'C',
    .presetExtension = "q13",
    .parameters = kParameters,
};

}  // namespace hv::reverb
