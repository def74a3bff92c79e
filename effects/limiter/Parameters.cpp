/*
 * Holds the Limiter's identity record and its parameter table as constants, reached through
 * limiterInfo and limiterParameters; each table entry pairs a host name and key with a default
 * value and a text formatter.
 */
#include "effects/limiter/Parameters.h"

#include "editor/Formatters.h"

namespace hv::limiter {
namespace {

// The parameter count comes from the Param enum, so kParams must keep its order.
constexpr EffectInfo kInfo{
    .pluginName = "Limiter",
    .effectName = "HV Limiter",
    .idChar = '4',
    .presetExtension = "q05",
    .numParams = kNumParams,
    .numInputs = 2,
    .hasMeters = true,
};

// Host names equal the keys.
constexpr ParamSpec kParams[kNumParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"Input", "Input", 0.5f, formatGain},
    {L"Clip", "Clip", 0.5f, formatCeiling},
    {L"Thresh", "Thresh", 1.0f, formatThreshold},
    {L"Release", "Release", 0.0f, formatReleaseMs},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};

}  // namespace

const EffectInfo& limiterInfo() { return kInfo; }

// The pointer addresses kNumParams entries, indexed by Param.
const ParamSpec* limiterParameters() { return kParams; }

}  // namespace hv::limiter
