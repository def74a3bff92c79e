// The Gate's constants and parameter table. The Expander keeps every index
// but 7 and 8 (effects/expander/Parameters.h).
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"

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

const EffectInfo& gateInfo();
const ParamSpec* gateParameters();

}  // namespace hv::gate
