/*
 * Defines Channel's identity record and a parameter table. The table holds the strip rows plus the
 * four limiter rows, each with its default and display formatter, and two accessors hand out both.
 */
#include "effects/channel/Parameters.h"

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

constexpr auto kParams = stripTable<kNumParams - kNumStripParams - kNumStripTailParams>({{
    {L"LimitOn", "LimitOn", 0.0f, formatSwitchValue},
    {L"LMThresh", "LMThresh", 1.0f, formatThreshold},
    {L"LMRel", "LMRel", 0.0f, formatReleaseMs},
    {L"LMClip", "LMClip", 0.5f, formatCeiling},
}});

}  // namespace

const EffectInfo& channelInfo() { return kInfo; }

// Points at the first row of a static table, so the pointer stays valid.
const ParamSpec* channelParameters() { return kParams.data(); }

}  // namespace hv::channel
