// The Gate's identity and parameter table, and the table form it shares
// with the Expander, which keeps every index but 7 and 8
// (effects/expander/Parameters.h).
#pragma once

#include <array>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"
#include "dsp/KeyHighPass.h"

namespace hv::gate {

enum Param : int {
  kBypass,
  kExternal,
  kListen,
  kTrim,
  kLowCut,
  kInput,
  kThresh,
  kAttack,
  kHold,
  kRelease,
  kLoThresh,
  kLoMeter,
  kNumParams
};

// Meters: input left and right (the filtered key while Listen is on), output
// left and right.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight };

// The table of a keyed gate: the Gate's rows with its own rows 7 and 8.
// Thresh's text reads LoThresh.
constexpr std::array<ParamSpec, kNumParams> keyedGateParameters(const ParamSpec& row7, const ParamSpec& row8) {
  return {{
      bypassSwitch(),
      onOffSwitch(L"External", "External", 0.0f),
      onOffSwitch(L"Listen", "Listen", 0.0f),
      param(L"Trim", "Trim", 0.5f, decadeGain, formatGain),
      param(L"LowCut", "Low Cut", 0.0f, lowCutHz, formatLowCutHz),
      param(L"Input", "Input", 0.5f, decadeGain, formatGain),
      dependentParam(L"Thresh", "Thresh", 0.0f, nullptr, textOnSwitch<formatGateThresholdRange>, kLoThresh),
      row7,
      row8,
      param(L"Release", "Release", 0.0f, releaseMs, formatReleaseMs),
      onOffSwitch(L"LoThresh", "LoThresh", 0.0f),
      onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
  }};
}

inline constexpr auto kParameters = keyedGateParameters(param(L"Attack", "Attack", 0.0f, attackMs, formatAttackMs),
                                                        param(L"Hold", "Hold", 0.0f, holdMs, formatHoldMs));

inline constexpr EffectInfo kEffect{
    .pluginName = "Gate",
    .effectName = "HV Gate",
    .idChar = '3',
    .presetExtension = "q04",
    .parameters = kParameters,
    .numInputs = 4,
    .meters = kLevelsOnly,
    .loMeter = kLoMeter,
};

}  // namespace hv::gate
