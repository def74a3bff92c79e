// The Expander's identity and parameter table: the Gate's, with Ratio and
// Attack in place of Attack and Hold.
#pragma once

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

inline constexpr auto kParameters = gate::keyedGateParameters(
    param(L"Ratio", "Ratio", 0.0f, compressorSlope, formatRatio), param(L"Attack", "Attack", 0.0f, attackMs, formatAttackMs));

inline constexpr EffectInfo kEffect{
    .pluginName = "Expander",
    .effectName = "HV Expander",
    .idChar = 'K',
    .presetExtension = "q21",
    .parameters = kParameters,
    .numInputs = 4,
    .meters = kLevelsOnly,
    .loMeter = kLoMeter,
};

}  // namespace hv::expander
