/*
 * Defines the reverb editor as compile-time tables: a 472 by 240 canvas with four skins and eleven
 * views, and a background design of five section frames, ten captions and one legend. editorLayout
 * and skinDesign return references to these namespace constants, so every call gets the same
 * objects.
 */
#include "effects/reverb/Window.h"

#include "editor/LayoutRows.h"
#include "effects/reverb/Parameters.h"

namespace hv::reverb {
namespace {

using namespace rows;

// The room's five knobs across the top; Sync and Predelay, the input
// filters, and the logo menu over Bypass below.
constexpr std::array<const char*, 4> kSkins = {"Background", "Logo", "Knob", "Switch"};

// Bypass sits in the untitled fifth section, under the logo menu; the room's five knobs share one
// row across the top.
constexpr std::array<ViewSpec, 11> kViews = {
    onOff(kBypass, "Switch", {428, 196, 452, 220}),
    knob(kRoomsize, "Knob", {24, 32, 88, 96}),
    knob(kDamping, "Knob", {112, 32, 176, 96}),
    knob(kDensity, "Knob", {200, 32, 264, 96}),
    knob(kWidth, "Knob", {288, 32, 352, 96}),
    knob(kMix, "Knob", {376, 32, 440, 96}),
    onOff(kSync, "Switch", {24, 176, 48, 200}),
    knob(kPredelay, "Knob", {112, 136, 176, 200}),
    knob(kLowCut, "Knob", {200, 136, 264, 200}),
    knob(kHighCut, "Knob", {288, 136, 352, 200}),
    logoMenu({388, 144, 428, 160}),
};

// The canvas is the outer section edges (468, 236) plus a 4-pixel margin.
constexpr EditorLayout kLayout{.width = 472, .height = 240, .skins = kSkins, .views = kViews};

// The untitled neutral section holds the effect's name, the logo menu, the legend and Bypass.
constexpr std::array<SkinSection, 5> kSections = {{
    {.title = "ROOM", .rect = {4, 4, 364, 116}},
    {.title = "OUTPUT", .rect = {368, 4, 468, 116}},
    {.title = "PREDELAY", .rect = {4, 120, 186, 236}},
    {.title = "INPUT FILTER", .rect = {190, 120, 364, 236}},
    {.title = nullptr, .rect = {368, 120, 468, 236}, .accent = SkinAccent::Neutral},
}};

// Each caption names a parameter tag; Sync's sits to its right, Bypass's to its left, the rest in
// the default place.
constexpr std::array<SkinLabel, 10> kLabels = {{
    {kRoomsize, "SIZE"},
    {kDamping, "DAMPING"},
    {kDensity, "DENSITY"},
    {kWidth, "WIDTH"},
    {kMix, "MIX"},
    {kSync, "SYNC", LabelPlace::Right},
    {kPredelay, "TIME"},
    {kLowCut, "LOW CUT"},
    {kHighCut, "HIGH CUT"},
    {kBypass, "BYPASS", LabelPlace::Left},
}};

// What the Reverb is, under the logo menu.
constexpr std::array<SkinText, 1> kTexts = {{
    {"PLATE REVERB", {372, 166, 464, 178}, SkinTextRole::Legend},
}};

constexpr SkinDesign kDesign{
    .effectName = "HV Reverb",
    .family = SkinFamily::DelayReverb,
    .nameRect = {372, 122, 464, 142},
    .sections = kSections,
    .labels = kLabels,
    .texts = kTexts,
};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::reverb
