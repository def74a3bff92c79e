/*
 * Declares Zenthar's editor as constant tables. These hold the skin images, each control's view
 * and rectangle, the window size, and the drawn design of sections, labels, switch legends and
 * text. editorLayout and skinDesign hand the tables out by reference, so nothing is built at run
 * time.
 */
#include "effects/zenthar/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/zenthar/Parameters.h"

namespace hv::zenthar {
namespace {

using namespace rows;

// Each view's skin name below must be one of these strings.
constexpr std::array<const char*, 7> kSkins = {"Background", "Logo",     "Knob",   "KnobCentred",
                                               "Switch",     "ThreeWay", "FiveWay"};

// The type switch at the left, cut-off over resonance, rate over depth, the
// Sync and shape switches at the right, Bypass at the top right.
constexpr std::array<ViewSpec, 9> kViews = {
    onOff(kBypass, "Switch", {440, 8, 464, 32}),
    onOff(kSync, "Switch", {328, 64, 352, 88}),
    verticalSwitch(kType, "FiveWay", {24, 64, 48, 184}, 5, 120),
    knob(kCut, "Knob", {112, 32, 176, 96}),
    knob(kRes, "Knob", {112, 136, 176, 200}),
    knob(kRate, "Knob", {200, 32, 264, 96}),
    knob(kDepth, "KnobCentred", {200, 136, 264, 200}),
    verticalSwitch(kShape, "ThreeWay", {328, 112, 352, 184}, 3, 72),
    logoMenu({389, 180, 429, 196}),
};

// The window is 472 x 240. The views reach x 464 at the right and y 200 at the bottom.
constexpr EditorLayout kLayout{.width = 472, .height = 240, .skins = kSkins, .views = kViews};

// Four panels sit across the width with 4 px margins and gaps: 4..100, 104..188, 192..376 and
// 380..468. The last panel has no title and a neutral accent.
constexpr std::array<SkinSection, 4> kSections = {{
    {.title = "TYPE", .rect = {4, 4, 100, 236}, .accent = SkinAccent::Family},
    {.title = "FILTER", .rect = {104, 4, 188, 236}, .accent = SkinAccent::Family},
    {.title = "LFO", .rect = {192, 4, 376, 236}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {380, 4, 468, 236}, .accent = SkinAccent::Neutral},
}};

constexpr std::array<SkinLabel, 7> kLabels = {{
    {kCut, "CUTOFF"},
    {kRes, "RESONANCE"},
    {kRate, "RATE"},
    {kDepth, "DEPTH"},
    {kSync, "SYNC", LabelPlace::Above},
    {kShape, "SHAPE", LabelPlace::Above},
    {kBypass, "BYPASS", LabelPlace::Left},
}};

// There are five legends for the five-way Type switch and three for the three-way Shape switch, in
// position order. The Type legends follow the order of kTypeNames.
constexpr const char* kTypeLegends[] = {"LP 24", "LP 12", "HP", "BP", "NOTCH"};
constexpr const char* kShapeLegends[] = {"SINE", "SQUARE", "SAW"};

// Each entry ties a switch's tag to its legends. The shape legends are drawn to the left of their
// switch.
constexpr std::array<SkinPositionNames, 2> kPositionNames = {{
    {.tag = kType, .names = kTypeLegends},
    {.tag = kShape, .names = kShapeLegends, .place = LabelPlace::Left},
}};

// What Zenthar is, under its name.
constexpr std::array<SkinText, 1> kTexts = {{
    {"AUTO FILTER", {384, 124, 464, 136}, SkinTextRole::Legend},
}};

// The name (y 92..122) and the AUTO FILTER text (y 124..136) sit in the untitled right panel,
// above the logo menu at y 180.
constexpr SkinDesign kDesign{.effectName = "HV Zenthar",
                             .family = SkinFamily::EqualiserFilter,
                             .nameRect = {384, 92, 464, 122},
                             .sections = kSections,
                             .labels = kLabels,
                             .positionNames = kPositionNames,
                             .texts = kTexts};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::zenthar
