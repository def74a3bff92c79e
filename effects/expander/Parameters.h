// The Expander's identity and parameter table: the keyed gate's
// (effects/keyedgate) with Ratio and Attack at 7 and 8.
#pragma once

#include "effects/keyedgate/KeyedGateParameters.h"

namespace hv::expander {

using namespace keyedgate;

inline constexpr int kRatio = kFirstOwnControl;
inline constexpr int kAttack = kSecondOwnControl;

inline constexpr auto kParameters = keyedGateParameters(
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
