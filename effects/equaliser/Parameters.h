// The Equaliser's identity, its own low-cut text and its parameter table.
#pragma once

#include "base/TextFormat.h"
#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::equaliser {

enum Param : int {
  kBypass,
  kInput,
  kLFPeakOn,
  kLFFreq,
  kLFQ,
  kLFGain,
  kLMFFreq,
  kLMFQ,
  kLMFGain,
  kHMFFreq,
  kHMFQ,
  kHMFGain,
  kHFPeakOn,
  kHFFreq,
  kHFQ,
  kHFGain,
  kLoCut,
  kNumParams
};

// The low cut runs only while its value is above 0.
inline bool loCutRuns(float v) { return v > 0.0f; }

// "Inactive" while the low cut is off, else its frequency.
inline void formatLoCut(float value, char* text) {
  if (!loCutRuns(value)) {
    copyText(text, "Inactive", 8);
    return;
  }
  writeHz(text, highPassHz(value));
}

// Host names equal the keys. The Q and gain values reach the bands as they
// are: a bell's Q or a shelf's shape 0..1, a band gain 0..1 (0.5 flat).
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Input", "Input", 0.5f, decadeGain, formatGain),
    onOffSwitch(L"LFPeakOn", "LFPeakOn", 1.0f),
    param(L"LFFreq", "LFFreq", 0.5f, lowFreqHz, formatLowFreqHz),
    param(L"LFQ", "LFQ", 0.0f, nullptr, formatPercent),
    param(L"LFGain", "LFGain", 0.5f, nullptr, formatEqGain),
    param(L"LMFFreq", "LMFFreq", 0.5f, lowMidFreqHz, formatLowMidFreqHz),
    param(L"LMFQ", "LMFQ", 0.0f, nullptr, formatPercent),
    param(L"LMFGain", "LMFGain", 0.5f, nullptr, formatEqGain),
    param(L"HMFFreq", "HMFFreq", 0.5f, highMidFreqHz, formatHighMidFreqHz),
    param(L"HMFQ", "HMFQ", 0.0f, nullptr, formatPercent),
    param(L"HMFGain", "HMFGain", 0.5f, nullptr, formatEqGain),
    onOffSwitch(L"HFPeakOn", "HFPeakOn", 1.0f),
    param(L"HFFreq", "HFFreq", 0.5f, highFreqHz, formatHighFreqHz),
    param(L"HFQ", "HFQ", 0.0f, nullptr, formatPercent),
    param(L"HFGain", "HFGain", 0.5f, nullptr, formatEqGain),
    param(L"LoCut", "LoCut", 0.0f, highPassHz, formatLoCut),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Equaliser",
    .effectName = "HV Equaliser",
    .idChar = '1',
    .presetExtension = "q02",
    .parameters = kParameters,
};

}  // namespace hv::equaliser
