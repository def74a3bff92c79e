/*
 * Supplies Tarvel's identity and the three rows it adds to the shared strip table: input mode and
 * the two polarity switches, each defaulting to 0. It also turns an input-mode value into its
 * name.
 */
#include "effects/tarvel/Parameters.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"

namespace hv::tarvel {
namespace {

constexpr EffectInfo kInfo{
    .pluginName = "Tarvel",
    .effectName = "HV Tarvel",
    .idChar = 'O',
    .presetExtension = "q25",
    .numParams = kNumParams,
    .numInputs = 2,
    .hasMeters = true,
};

// Host names equal the keys but for the polarity switches.
constexpr auto kParams = stripTable<kNumParams - kNumStripParams - kNumStripTailParams>({{
    {L"InMode", "InMode", 0.0f, formatInMode},
    {L"InvertL", "Invert L", 0.0f, formatSwitchValue},
    {L"InvertR", "Invert R", 0.0f, formatSwitchValue},
}});

}  // namespace

void formatInMode(float value, char* text) {
  static constexpr const char* kNames[] = {"Normal", "Swap L/R", "L Only", "R Only", "Mono Mix"};
  // The index from inputMode picks one of the five names, and the copy is limited to 8.
  copyText(text, kNames[inputMode(value)], 8);
}

const EffectInfo& tarvelInfo() { return kInfo; }

const ParamSpec* tarvelParameters() { return kParams.data(); }

}  // namespace hv::tarvel
