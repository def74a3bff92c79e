/*
 * Lays out Plenvik's 384 by 240 editor: the controls with their skins and rectangles, then the
 * drawn panels, labels and caption that editorLayout and skinDesign hand to the editor. Each
 * control's rectangle lies inside its panel: Input and the kill switches in INPUT, the band gains
 * in BANDS, the crossovers in CROSSOVER, and Bypass and the logo menu in the untitled panel.
 */
#include "effects/plenvik/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/plenvik/Parameters.h"

namespace hv::plenvik {
namespace {

using namespace rows;

// The skin names that the views below refer to by string; KnobInput is used by Input alone.
constexpr std::array<const char*, 5> kSkins = {"Background", "Logo", "Knob", "KnobInput", "Switch"};

// Input and the three band gains in the top row, the two crossovers under
// the gains, the kill switches in a column under Input (low at the top),
// Bypass and the logo menu at the right.
constexpr std::array<ViewSpec, 11> kViews = {
    onOff(kBypass, "Switch", {340, 196, 364, 220}),
    knob(kInput, "KnobInput", {24, 32, 88, 96}),
    knob(kGainLo, "Knob", {112, 32, 176, 96}),
    knob(kGainMid, "Knob", {200, 32, 264, 96}),
    knob(kGainHi, "Knob", {288, 32, 352, 96}),
    knob(kFreqLo, "Knob", {112, 136, 176, 200}),
    knob(kFreqHi, "Knob", {200, 136, 264, 200}),
    onOff(kKillLo, "Switch", {24, 144, 48, 168}),
    onOff(kKillMid, "Switch", {24, 168, 48, 192}),
    onOff(kKillHi, "Switch", {24, 192, 48, 216}),
    logoMenu({300, 148, 340, 164}),
};

// The size encloses every view and panel; the furthest right reaches x 380 and the lowest reaches
// y 236.
constexpr EditorLayout kLayout{.width = 384, .height = 240, .skins = kSkins, .views = kViews};

// The fourth panel has no title and holds Bypass, the logo menu and the effect's name.
constexpr std::array<SkinSection, 4> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 104, 236}, .accent = SkinAccent::Gain},
    {.title = "BANDS", .rect = {108, 4, 380, 124}, .accent = SkinAccent::Family},
    {.title = "CROSSOVER", .rect = {108, 128, 276, 236}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {280, 128, 380, 236}, .accent = SkinAccent::Neutral},
}};

// One label per control except the logo menu; the kill labels sit right of their switches and
// Bypass's label sits left of its own.
constexpr std::array<SkinLabel, 10> kLabels = {{
    {kInput, "GAIN"},
    {kGainLo, "LOW"},
    {kGainMid, "MID"},
    {kGainHi, "HIGH"},
    {kFreqLo, "LOW / MID"},
    {kFreqHi, "MID / HIGH"},
    {kKillLo, "LOW", LabelPlace::Right},
    {kKillMid, "MID", LabelPlace::Right},
    {kKillHi, "HIGH", LabelPlace::Right},
    {kBypass, "BYPASS", LabelPlace::Left},
}};

// The kill column's heading.
constexpr std::array<SkinText, 1> kTexts = {{
    {"KILL", {16, 128, 56, 142}, SkinTextRole::Caption, SkinAccent::Family},
}};

// nameRect puts the effect's name between the logo menu (y 148 to 164) and Bypass (y 196 to 220).
constexpr SkinDesign kDesign{.effectName = "HV Plenvik",
                             .family = SkinFamily::EqualiserFilter,
                             .nameRect = {284, 168, 376, 192},
                             .sections = kSections,
                             .labels = kLabels,
                             .texts = kTexts};

}  // namespace

// Both accessors return namespace-scope constants, so the references stay valid for the program's
// whole run.
const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::plenvik
