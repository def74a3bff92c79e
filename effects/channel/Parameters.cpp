#include "effects/channel/Parameters.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"

namespace hv::channel {
namespace {

constexpr EffectInfo kInfo{
    .pluginName = "Channel",
    .effectName = "HV Channel",
    .idChar = '0',
    .presetExtension = "q01",
    .numParams = kNumParams,
    .numInputs = 2,
    .hasMeters = true,
};

// Host names equal the keys. GTThresh's text depends on GTLoThr: the plug-in
// writes it itself.
constexpr ParamSpec kParams[kNumParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"Input", "Input", 0.5f, formatGain},
    {L"HPFOn", "HPFOn", 0.0f, formatSwitchValue},
    {L"HPFCut", "HPFCut", 0.0f, formatHighPassHz},
    {L"LPFOn", "LPFOn", 0.0f, formatSwitchValue},
    {L"LPFCut", "LPFCut", 1.0f, formatLowPassHz},
    {L"GCEOrder", "GCEOrder", 0.0f, formatOrder},
    {L"EQOn", "EQOn", 0.0f, formatSwitchValue},
    {L"LFFreq", "LFFreq", 0.5f, formatLowFreqHz},
    {L"LFQ", "LFQ", 0.0f, formatPercent},
    {L"LFGain", "LFGain", 0.5f, formatEqGain},
    {L"LMFFreq", "LMFFreq", 0.5f, formatLowMidFreqHz},
    {L"LMFQ", "LMFQ", 0.0f, formatPercent},
    {L"LMFGain", "LMFGain", 0.5f, formatEqGain},
    {L"HMFFreq", "HMFFreq", 0.5f, formatHighMidFreqHz},
    {L"HMFQ", "HMFQ", 0.0f, formatPercent},
    {L"HMFGain", "HMFGain", 0.5f, formatEqGain},
    {L"HFFreq", "HFFreq", 0.5f, formatHighFreqHz},
    {L"HFGain", "HFGain", 0.5f, formatEqGain},
    {L"GateOn", "GateOn", 0.0f, formatSwitchValue},
    {L"GTThresh", "GTThresh", 0.0f, nullptr},
    {L"GTAtt", "GTAtt", 0.0f, formatAttackMs},
    {L"GTHold", "GTHold", 0.0f, formatHoldMs},
    {L"GTRel", "GTRel", 0.0f, formatReleaseMs},
    {L"CompOn", "CompOn", 0.0f, formatSwitchValue},
    {L"CPThresh", "CPThresh", 1.0f, formatThreshold},
    {L"CPRatio", "CPRatio", 0.0f, formatRatio},
    {L"CPAtt", "CPAtt", 0.0f, formatAttackMs},
    {L"CPRel", "CPRel", 0.0f, formatReleaseMs},
    {L"CPMakeup", "CPMakeup", 0.0f, formatMakeupGain},
    {L"CPMix", "CPMix", 1.0f, formatPercent},
    {L"Output", "Output", 0.5f, formatGain},
    {L"LimitOn", "LimitOn", 0.0f, formatSwitchValue},
    {L"LMThresh", "LMThresh", 1.0f, formatThreshold},
    {L"LMRel", "LMRel", 0.0f, formatReleaseMs},
    {L"LMClip", "LMClip", 0.5f, formatCeiling},
    {L"HFQ", "HFQ", 0.0f, formatPercent},
    {L"LFPkOn", "LFPkOn", 1.0f, formatSwitchValue},
    {L"HFPkOn", "HFPkOn", 1.0f, formatSwitchValue},
    {L"GTLoThr", "GTLoThr", 0.0f, formatSwitchValue},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};

}  // namespace

const EffectInfo& channelInfo() { return kInfo; }

const ParamSpec* channelParameters() { return kParams; }

void formatOrder(float value, char* text) {
  static constexpr const char* kNames[] = {"G-C-E", "G-E-C", "E-G-C"};
  copyText(text, kNames[sectionOrder(value)], 8);
}

}  // namespace hv::channel
