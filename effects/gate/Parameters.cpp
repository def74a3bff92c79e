#include "effects/gate/Parameters.h"

#include "editor/Formatters.h"

namespace hv::gate {
namespace {

constexpr EffectInfo kInfo{
    .pluginName = "Gate",
    .effectName = "HV Gate",
    .idChar = '3',
    .presetExtension = "q04",
    .numParams = kNumParams,
    .numInputs = 4,
    .hasMeters = true,
};

// Thresh's text depends on LoThresh: the plug-in writes it itself.
constexpr ParamSpec kParams[kNumParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"External", "External", 0.0f, formatSwitchValue},
    {L"Listen", "Listen", 0.0f, formatSwitchValue},
    {L"Trim", "Trim", 0.5f, formatGain},
    {L"LowCut", "Low Cut", 0.0f, formatLowCutHz},
    {L"Input", "Input", 0.5f, formatGain},
    {L"Thresh", "Thresh", 0.0f, nullptr},
    {L"Attack", "Attack", 0.0f, formatAttackMs},
    {L"Hold", "Hold", 0.0f, formatHoldMs},
    {L"Release", "Release", 0.0f, formatReleaseMs},
    {L"LoThresh", "LoThresh", 0.0f, formatSwitchValue},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};

}  // namespace

const EffectInfo& gateInfo() { return kInfo; }

const ParamSpec* gateParameters() { return kParams; }

}  // namespace hv::gate
