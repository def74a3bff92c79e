#include "effects/equaliser/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/equaliser/Parameters.h"

namespace hv::equaliser {
namespace {

using namespace rows;

// The band gains' knobs light their arc from the top centre (0 dB), as the
// channel strips' do.
constexpr std::array<const char*, 10> kSkins = {"Background",  "Logo",        "KnobInput",  "KnobEQ1",
                                                "KnobEQ2",     "KnobEQ1Gain", "KnobEQ2Gain", "KnobFilter",
                                                "Switch",      "SwitchInv"};

// One row per band from HF at the top down to LF (frequency, Q lower in the
// middle, gain), the bell switches under the HF and LF gains, and Input,
// Bypass and the low cut in the bottom row.
constexpr std::array<ViewSpec, 18> kViews = {
    onOff(kBypass, "Switch", {116, 600, 140, 624}),
    onOff(kHFPeakOn, "SwitchInv", {176, 136, 200, 160}),
    onOff(kLFPeakOn, "SwitchInv", {176, 520, 200, 544}),
    knob(kHFFreq, "KnobEQ2", {24, 48, 88, 112}),
    knob(kHFQ, "KnobEQ2", {96, 92, 160, 156}),
    knob(kHFGain, "KnobEQ2Gain", {168, 48, 232, 112}),
    knob(kHMFFreq, "KnobEQ1", {24, 176, 88, 240}),
    knob(kHMFQ, "KnobEQ1", {96, 220, 160, 284}),
    knob(kHMFGain, "KnobEQ1Gain", {168, 176, 232, 240}),
    knob(kLMFFreq, "KnobEQ2", {24, 304, 88, 368}),
    knob(kLMFQ, "KnobEQ2", {96, 348, 160, 412}),
    knob(kLMFGain, "KnobEQ2Gain", {168, 304, 232, 368}),
    knob(kLFFreq, "KnobEQ1", {24, 432, 88, 496}),
    knob(kLFQ, "KnobEQ1", {96, 476, 160, 540}),
    knob(kLFGain, "KnobEQ1Gain", {168, 432, 232, 496}),
    knob(kInput, "KnobInput", {24, 560, 88, 624}),
    knob(kLoCut, "KnobFilter", {168, 560, 232, 624}),
    logoMenu({109, 8, 149, 24}),
};

constexpr EditorLayout kLayout{.width = 256, .height = 664, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 3> kSections = {{
    {.title = nullptr, .rect = {4, 4, 252, 32}, .accent = SkinAccent::Neutral},
    {.title = nullptr, .rect = {4, 36, 252, 558}, .accent = SkinAccent::Equaliser1},
    {.title = nullptr, .rect = {4, 562, 252, 660}, .accent = SkinAccent::Neutral},
}};

constexpr std::array<SkinLabel, 15> kLabels = {{
    {kHFFreq, "FREQ"},   {kHFQ, "Q"},   {kHFGain, "GAIN"},
    {kHMFFreq, "FREQ"},  {kHMFQ, "Q"},  {kHMFGain, "GAIN"},
    {kLMFFreq, "FREQ"},  {kLMFQ, "Q"},  {kLMFGain, "GAIN"},
    {kLFFreq, "FREQ"},   {kLFQ, "Q"},   {kLFGain, "GAIN"},
    {kInput, "INPUT"},   {kLoCut, "LO CUT"},
    {kBypass, "BYPASS", LabelPlace::Above},
}};

// The bell/shelf switches show "on" (bell) in their lower position.
constexpr const char* kBandShapeNames[] = {"SHELF", "BELL"};

constexpr std::array<SkinPositionNames, 2> kPositionNames = {{
    {.tag = kHFPeakOn, .names = kBandShapeNames},
    {.tag = kLFPeakOn, .names = kBandShapeNames},
}};

// The band names over the Q knobs, in the colours of their knobs, and what
// the effect is, right of the logo.
constexpr std::array<SkinText, 5> kTexts = {{
    {"HF", {96, 52, 160, 88}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"HMF", {96, 180, 160, 216}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"LMF", {96, 308, 160, 344}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"LF", {96, 436, 160, 472}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"PARAMETRIC EQ", {154, 8, 248, 28}, SkinTextRole::Legend},
}};

constexpr SkinDesign kDesign{.effectName = "HV Equaliser",
                             .family = SkinFamily::EqualiserFilter,
                             .nameRect = {8, 6, 102, 30},
                             .sections = kSections,
                             .labels = kLabels,
                             .positionNames = kPositionNames,
                             .texts = kTexts};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::equaliser
