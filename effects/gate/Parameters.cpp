/*
 * Defines the Gate's identity and its parameter table, which is the keyed gate's table with Attack
 * and Hold.
 */
#include "effects/gate/Parameters.h"

#include "editor/Formatters.h"

namespace hv::gate {
namespace {

// There are four inputs: the main pair and the key pair, 3 and 4.
constexpr EffectInfo kInfo{
    .pluginName = "Gate",
    .effectName = "HV Gate",
    .idChar = '3',
    .presetExtension = "q04",
    .numParams = kNumParams,
    .numInputs = 4,
    .hasMeters = true,
};

// Attack and Hold fill tags 7 and 8, and both default to 0.
constexpr auto kParams = keyedGateParameters({L"Attack", "Attack", 0.0f, formatAttackMs},
                                            {L"Hold", "Hold", 0.0f, formatHoldMs});

}  // namespace

// Returns a reference to a constant with static storage.
const EffectInfo& gateInfo() { return kInfo; }

// Returns a pointer to the first of the table's kNumParams entries.
const ParamSpec* gateParameters() { return kParams.data(); }

}  // namespace hv::gate
