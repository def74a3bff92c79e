/*
 * Defines the Compressor's identity and its thirteen-row parameter table as private constants,
 * reached only through the two accessors below.
 */
#include "effects/compressor/Parameters.h"

#include "editor/Formatters.h"

namespace hv::compressor {
namespace {

// Four inputs: the main pair plus the side-chain pair.
constexpr EffectInfo kInfo{
    .pluginName = "Compressor",
    .effectName = "HV Compressor",
    .idChar = '2',
    .presetExtension = "q03",
    .numParams = kNumParams,
    .numInputs = 4,
    .hasMeters = true,
};

// Rows must follow the Param order. Trim and Input default to the middle, Thresh and Mix to the
// top. LowCut is the only row whose two names differ.
constexpr ParamSpec kParams[kNumParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"External", "External", 0.0f, formatSwitchValue},
    {L"Listen", "Listen", 0.0f, formatSwitchValue},
    {L"Trim", "Trim", 0.5f, formatGain},
    {L"LowCut", "Low Cut", 0.0f, formatLowCutHz},
    {L"Input", "Input", 0.5f, formatGain},
    {L"Thresh", "Thresh", 1.0f, formatThreshold},
    {L"Ratio", "Ratio", 0.0f, formatRatio},
    {L"Attack", "Attack", 0.0f, formatAttackMs},
    {L"Release", "Release", 0.0f, formatReleaseMs},
    {L"Makeup", "Makeup", 0.0f, formatMakeupGain},
    {L"Mix", "Mix", 1.0f, formatPercent},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};

}  // namespace

const EffectInfo& compressorInfo() { return kInfo; }

// Points at the first of kNumParams rows; callers must not read past them.
const ParamSpec* compressorParameters() { return kParams; }

}  // namespace hv::compressor
