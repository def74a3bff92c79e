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

// Ratio's text: the ratio 1 / closed gain, with a stored value below 0 read
// as 0, as the closed gain reads it.
void formatExpanderRatio(float value, char* text);

}  // namespace hv::expander
