// The Expander's constants and parameter table: the Gate's, with Ratio and
// Attack in place of Attack and Hold.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"
#include "effects/gate/Parameters.h"

namespace hv::expander {

// Indices 0 .. 6, 9, 10 and 11 are the Gate's.
using gate::kBypass;
using gate::kExternal;
using gate::kInput;
using gate::kListen;
using gate::kLoMeter;
using gate::kLoThresh;
using gate::kLowCut;
using gate::kNumParams;
using gate::kRelease;
using gate::kThresh;
using gate::kTrim;
constexpr int kRatio = 7;
constexpr int kAttack = 8;

const EffectInfo& expanderInfo();
const ParamSpec* expanderParameters();

}  // namespace hv::expander
