/*
 * Describes the Filter's editor as constant tables. The layout gives the window size, the skins
 * and the views, with each view naming its skin by one of the listed strings. The skin design
 * draws the titled panels, the captions and the legends for each position of the two four-way
 * switches. The two accessors hand out these tables.
 */
#include "effects/filter/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/filter/Parameters.h"

namespace hv::filter {
namespace {

using namespace rows;

// The views below refer to skins by these exact names, so renaming one here means renaming it in
// every view that uses it.
constexpr std::array<const char*, 5> kSkins = {"Background", "Logo", "Knob", "Switch", "FourWay"};

// The cut-off knob at the left with the logo menu under it, the mode switch
// in the middle, the slope switch at the right with Bypass under it.
constexpr std::array<ViewSpec, 5> kViews = {
    onOff(kBypass, "Switch", {224, 156, 248, 180}),
    knob(kCut, "Knob", {24, 32, 88, 96}),
    verticalSwitch(kMode, "FourWay", {112, 32, 136, 128}, 4, 96),
    verticalSwitch(kSlope, "FourWay", {224, 32, 248, 128}, 4, 96),
    logoMenu({36, 140, 76, 156}),
};

// The window is 312 by 200, and every view rectangle falls inside it.
constexpr EditorLayout kLayout{.width = 312, .height = 200, .skins = kSkins, .views = kViews};

// Three titled panels sit over the knob and the two switches; the untitled strip underneath holds
// Bypass, the logo menu and the effect name.
constexpr std::array<SkinSection, 4> kSections = {{
    {.title = "CUTOFF", .rect = {4, 4, 104, 132}, .accent = SkinAccent::Family},
    {.title = "MODE", .rect = {108, 4, 212, 132}, .accent = SkinAccent::Family},
    {.title = "SLOPE", .rect = {216, 4, 308, 132}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {4, 136, 308, 196}, .accent = SkinAccent::Neutral},
}};

// Only the knob and Bypass carry captions; the two switches are labelled by their position
// legends.
constexpr std::array<SkinLabel, 2> kLabels = {{
    {kCut, "FREQ"},
    {kBypass, "BYPASS", LabelPlace::Right},
}};

// These follow the switch positions in the same order as FilterMode and kModeNames.
constexpr const char* kModeLegends[] = {"LOW PASS", "HIGH PASS", "BAND PASS", "NOTCH"};
// Position n reads 12 * (n + 1) dB/oct, which matches the Slope host text.
constexpr const char* kSlopeLegends[] = {"12 dB/oct", "24 dB/oct", "36 dB/oct", "48 dB/oct"};

// Each switch tag is paired with the legends drawn beside its four positions.
constexpr std::array<SkinPositionNames, 2> kPositionNames = {{
    {.tag = kMode, .names = kModeLegends},
    {.tag = kSlope, .names = kSlopeLegends},
}};

// The name rectangle lies in the lower neutral strip, between the logo menu and Bypass.
constexpr SkinDesign kDesign{.effectName = "HV Filter",
                             .family = SkinFamily::EqualiserFilter,
                             .nameRect = {100, 150, 212, 182},
                             .sections = kSections,
                             .labels = kLabels,
                             .positionNames = kPositionNames};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::filter
