#include "effects/yarrowen/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/yarrowen/Parameters.h"

namespace hv::yarrowen {
namespace {

using namespace rows;

constexpr std::array<const char*, 4> kSkins = {"Background", "Logo", "Knob", "Switch"};

// The high-pass cut-off and resonance, then the low-pass's, in one row;
// Bypass at the top right, the logo menu under it.
constexpr std::array<ViewSpec, 6> kViews = {
    onOff(kBypass, "Switch", {456, 8, 480, 32}),
    knob(kHPFCut, "Knob", {24, 32, 88, 96}),
    knob(kHPFRes, "Knob", {112, 32, 176, 96}),
    knob(kLPFCut, "Knob", {200, 32, 264, 96}),
    knob(kLPFRes, "Knob", {288, 32, 352, 96}),
    logoMenu({400, 76, 440, 92}),
};

constexpr EditorLayout kLayout{.width = 488, .height = 136, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 3> kSections = {{
    {.title = "HIGH PASS", .rect = {4, 4, 188, 132}, .accent = SkinAccent::Family},
    {.title = "LOW PASS", .rect = {192, 4, 376, 132}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {380, 4, 484, 132}, .accent = SkinAccent::Neutral},
}};

constexpr std::array<SkinLabel, 5> kLabels = {{
    {kHPFCut, "CUTOFF"},
    {kHPFRes, "RESONANCE"},
    {kLPFCut, "CUTOFF"},
    {kLPFRes, "RESONANCE"},
    {kBypass, "BYPASS", LabelPlace::Left},
}};

// What Yarrowen is, under the logo menu.
constexpr std::array<SkinText, 1> kTexts = {{
    {"FILTER PAIR", {384, 100, 480, 112}, SkinTextRole::Legend},
}};

constexpr SkinDesign kDesign{.effectName = "HV Yarrowen",
                             .family = SkinFamily::EqualiserFilter,
                             .nameRect = {384, 40, 480, 70},
                             .sections = kSections,
                             .labels = kLabels,
                             .texts = kTexts};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::yarrowen
