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

constexpr std::array<SkinSection, 2> kSections = {{
    {.title = "HIGH PASS", .rect = {4, 4, 188, 132}, .accent = SkinAccent::Family},
    {.title = "LOW PASS", .rect = {192, 4, 376, 132}, .accent = SkinAccent::Family},
}};

constexpr std::array<SkinLabel, 4> kLabels = {{
    {kHPFCut, "CUTOFF"},
    {kHPFRes, "RESONANCE"},
    {kLPFCut, "CUTOFF"},
    {kLPFRes, "RESONANCE"},
}};

// Bypass, the name and the logo menu at the right edge, and what Yarrowen is.
constexpr auto kPanel = rows::rowBrandPanel(kBypass, 380, 488, "FILTER PAIR");

constexpr rows::DesignTables<3, 5, 0, 1> kTables{.family = SkinFamily::EqualiserFilter,
                                              .nameRect = kPanel.brand.nameRect,
                                              .sections = joinRows(kSections, kPanel.brand.frame),
                                              .labels = joinRows(kLabels, kPanel.brand.bypass),
                                              .positionNames = {},
                                              .texts = kPanel.legend};

constexpr SkinDesign kDesign = kTables.design("HV Yarrowen");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::yarrowen
