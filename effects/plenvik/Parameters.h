// Plenvik's identity, its own laws and texts, and its parameter table.
#pragma once

#include <cmath>

#include "base/TextFormat.h"
#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::plenvik {

enum Param : int {
  kBypass,
  kInput,
  kFreqLo,
  kFreqHi,
  kGainLo,
  kGainMid,
  kGainHi,
  kKillLo,
  kKillMid,
  kKillHi,
  kNumParams
};

// The two crossovers in Hz. Their ranges overlap: the splitter takes the
// smaller as its lower edge whichever knob sets it.
inline float crossoverLowHz(float v) { return v * v * v * 4950.0f + 50.0f; }
inline float crossoverHighHz(float v) { return v * v * v * 17800.0f + 200.0f; }

// Linear band gain 0 .. 2: 0.5 is unity, 1 is +6.02 dB.
inline float bandGain(float v) { return v * 2.0f; }

inline void formatCrossoverLow(float value, char* text) { writeHz(text, crossoverLowHz(value)); }
inline void formatCrossoverHigh(float value, char* text) { writeHz(text, crossoverHighHz(value)); }

// "-inf" for a silent band, else its gain in dB without a plus sign.
inline void formatBandGain(float value, char* text) {
  const float gain = bandGain(value);
  if (gain == 0.0f) {
    copyText(text, "-inf", 4);
    return;
  }
  writeNumber(text, "%.1f dB", std::log(gain) * 8.685889f);
}

// A kill silences its band whenever its value is not 0 (NaN too), at once.
constexpr ParamSpec killSwitch(const wchar_t* key, const char* name) {
  return {.key = key, .name = name, .defaultValue = 0.0f, .text = formatSwitchValue, .reading = onUnlessZero()};
}

// Host names equal the keys.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Input", "Input", 0.5f, decadeGain, formatGain),
    param(L"FreqLo", "FreqLo", 0.34314284f, crossoverLowHz, formatCrossoverLow),   // 250 Hz
    param(L"FreqHi", "FreqHi", 0.505556f, crossoverHighHz, formatCrossoverHigh),   // 2500 Hz
    param(L"GainLo", "GainLo", 0.5f, bandGain, formatBandGain),
    param(L"GainMid", "GainMid", 0.5f, bandGain, formatBandGain),
    param(L"GainHi", "GainHi", 0.5f, bandGain, formatBandGain),
    killSwitch(L"KillLo", "KillLo"),
    killSwitch(L"KillMid", "KillMid"),
    killSwitch(L"KillHi", "KillHi"),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Plenvik",
    .effectName = "HV Plenvik",
    .idChar = 'P',
    .presetExtension = "q26",
    .parameters = kParameters,
};

}  // namespace hv::plenvik
