// The Gate's identity and parameter table: the keyed gate's
// (effects/keyedgate) with Attack and Hold at 7 and 8.
#pragma once

#include "effects/keyedgate/KeyedGateParameters.h"

namespace hv::gate {

using namespace keyedgate;

inline constexpr int kAttack = kFirstOwnControl;
inline constexpr int kHold = kSecondOwnControl;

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
