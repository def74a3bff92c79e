#include "effects/kelvor/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/kelvor/Parameters.h"

namespace hv::kelvor {
namespace {

using namespace rows;

constexpr std::array<const char*, 6> kSkins = {"Background", "Logo", "Knob", "KnobGain", "KnobCentred", "Switch"};

// Input, pivot and tilt in one row; Bypass at the top right, the logo menu
// under it.
constexpr std::array<ViewSpec, 5> kViews = {
    onOff(kBypass, "Switch", {336, 8, 360, 32}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}),
    knob(kFreq, "Knob", {112, 32, 176, 96}),
    knob(kGain, "KnobCentred", {200, 32, 264, 96}),
    logoMenu({296, 76, 336, 92}),
};

constexpr EditorLayout kLayout{.width = 368, .height = 136, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 2> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 104, 132}, .accent = SkinAccent::Gain},
    {.title = "TILT", .rect = {108, 4, 280, 132}, .accent = SkinAccent::Family},
}};

constexpr std::array<SkinLabel, 3> kLabels = {{
    {kInput, "GAIN"},
    {kFreq, "PIVOT"},
    {kGain, "TILT"},
}};

// Bypass, the name and the logo menu at the right edge, and what Kelvor is.
constexpr auto kPanel = rows::rowBrandPanel(kBypass, 284, 368, "TILT EQ");

constexpr rows::DesignTables<3, 4, 0, 1> kTables{.family = SkinFamily::EqualiserFilter,
                                              .nameRect = kPanel.brand.nameRect,
                                              .sections = joinRows(kSections, kPanel.brand.frame),
                                              .labels = joinRows(kLabels, kPanel.brand.bypass),
                                              .positionNames = {},
                                              .texts = kPanel.legend};

constexpr SkinDesign kDesign = kTables.design("HV Kelvor");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::kelvor
