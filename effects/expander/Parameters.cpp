/*
 * Holds the Expander's effect info and parameter table as constants and hands them out by
 * reference and pointer.
 */
#include "effects/expander/Parameters.h"

#include "editor/Formatters.h"

namespace hv::expander {
namespace {

// Four inputs, with meters on.
constexpr EffectInfo kInfo{
    .pluginName = "Expander",
    .effectName = "HV Expander",
    .idChar = 'K',
    .presetExtension = "q21",
    .numParams = kNumParams,
    .numInputs = 4,
    .hasMeters = true,
};

// Ratio and Attack are added to the keyed gate's table, and both default to 0.
constexpr auto kParams = gate::keyedGateParameters({L"Ratio", "Ratio", 0.0f, formatRatio},
                                                  {L"Attack", "Attack", 0.0f, formatAttackMs});

}  // namespace

const EffectInfo& expanderInfo() { return kInfo; }

const ParamSpec* expanderParameters() { return kParams.data(); }

}  // namespace hv::expander
