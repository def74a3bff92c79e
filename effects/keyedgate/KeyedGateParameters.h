// The parameter table form of a keyed gate, which the Gate and the Expander
// share: every index but 7 and 8 with its row, and the meters. Each effect
// names its own two controls at 7 and 8 and gives their rows.
#pragma once

#include <array>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/KeyedParameters.h"
#include "core/Laws.h"

namespace hv::keyedgate {

// Plain int indices, so that an effect's own names for 7 and 8 mix with
// these; 1 to 5 are the keyed head's.
inline constexpr int kBypass = 0;
using keyed::kExternal;
using keyed::kInput;
using keyed::kListen;
using keyed::kLowCut;
using keyed::kTrim;
inline constexpr int kThresh = 6;
inline constexpr int kFirstOwnControl = 7;   // the Gate's Attack, the Expander's Ratio
inline constexpr int kSecondOwnControl = 8;  // the Gate's Hold, the Expander's Attack
inline constexpr int kRelease = 9;
inline constexpr int kLoThresh = 10;
inline constexpr int kLoMeter = 11;
inline constexpr int kNumParams = 12;

// Meters: input left and right (the filtered key while Listen is on), output
// left and right.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight };

// The table of a keyed gate: the keyed head (0 to 5), then the gate's rows
// with the effect's own rows 7 and 8. Thresh's text reads LoThresh.
constexpr std::array<ParamSpec, kNumParams> keyedGateParameters(const ParamSpec& row7, const ParamSpec& row8) {
  return keyed::keyedTable(std::array{
      dependentParam(L"Thresh", "Thresh", 0.0f, nullptr, textOnSwitch<formatGateThresholdRange>, kLoThresh),
      row7,
      row8,
      param(L"Release", "Release", 0.0f, releaseMs, formatReleaseMs),
      onOffSwitch(L"LoThresh", "LoThresh", 0.0f),
      onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
  });
}

}  // namespace hv::keyedgate
