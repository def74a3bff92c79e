/*
 * Holds Quenby's identity record and its ten-entry parameter table as constants. Defaults go
 * through the laws: FreqLo 0.48074985 cubes to about 1/9, giving 2000 Hz, FreqHi 0.8570939 gives
 * 10000 Hz, Thresh 1 gives 0 dB, Attack and Release 0 give 1 ms and 50 ms.
 */
#include "effects/quenby/Parameters.h"

#include "editor/Formatters.h"
#include "effects/quenby/Formatters.h"

namespace hv::quenby {
namespace {

// Two inputs and meters on; numParams ties the record to the table's size.
constexpr EffectInfo kInfo{
    .pluginName = "Quenby",
    .effectName = "HV Quenby",
    .idChar = 'M',
    .presetExtension = "q23",
    .numParams = kNumParams,
    .numInputs = 2,
    .hasMeters = true,
};

// Host names equal the keys.
constexpr ParamSpec kParams[kNumParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"Listen", "Listen", 0.0f, formatSwitchValue},
    {L"Input", "Input", 0.5f, formatGain},
    {L"FreqLo", "FreqLo", 0.48074985f, formatLowEdgeHz},
    {L"FreqHi", "FreqHi", 0.8570939f, formatHighEdgeHz},
    {L"Thresh", "Thresh", 1.0f, formatBandThreshold},
    {L"Amount", "Amount", 0.5f, formatPercent},
    {L"Attack", "Attack", 0.0f, formatBandAttackMs},
    {L"Release", "Release", 0.0f, formatBandReleaseMs},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};

}  // namespace

const EffectInfo& quenbyInfo() { return kInfo; }

// Returns the first of kNumParams entries, indexed by Param.
const ParamSpec* quenbyParameters() { return kParams; }

}  // namespace hv::quenby
