// The Gate's constants and parameter table. The Expander keeps every index
// but 7 and 8 (effects/expander/Parameters.h).
#pragma once

#include <array>

#include "core/EffectInfo.h"
#include "core/ParamTable.h"
#include "editor/Formatters.h"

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
// Thresh's text depends on LoThresh: the plug-in writes it itself.
constexpr std::array<ParamSpec, kNumParams> keyedGateParameters(const ParamSpec& row7, const ParamSpec& row8) {
  return {{
      {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
      {L"External", "External", 0.0f, formatSwitchValue},
      {L"Listen", "Listen", 0.0f, formatSwitchValue},
      {L"Trim", "Trim", 0.5f, formatGain},
      {L"LowCut", "Low Cut", 0.0f, formatLowCutHz},
      {L"Input", "Input", 0.5f, formatGain},
      {L"Thresh", "Thresh", 0.0f, nullptr},
      row7,
      row8,
      {L"Release", "Release", 0.0f, formatReleaseMs},
      {L"LoThresh", "LoThresh", 0.0f, formatSwitchValue},
      {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
  }};
}

const EffectInfo& gateInfo();
const ParamSpec* gateParameters();

}  // namespace hv::gate
