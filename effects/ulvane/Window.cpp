#include "effects/ulvane/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/ulvane/Parameters.h"

namespace hv::ulvane {
namespace {

using namespace rows;

// One row: Sync, then time and feedback, the echo filters, width and mix;
// Bypass and the logo menu at the right edge.
constexpr std::array<const char*, 5> kSkins = {"Background", "Logo", "Knob", "KnobCentred", "Switch"};

constexpr std::array<ViewSpec, 9> kViews = {
    onOff(kBypass, "Switch", {720, 8, 744, 32}),
    onOff(kSync, "Switch", {40, 72, 64, 96}),
    knob(kTime, "Knob", {112, 32, 176, 96}),
    knob(kFeedback, "Knob", {200, 32, 264, 96}),
    knob(kCutHP, "Knob", {288, 32, 352, 96}),
    knob(kCutLP, "Knob", {376, 32, 440, 96}),
    knob(kWidth, "KnobCentred", {464, 32, 528, 96}),
    knob(kMix, "Knob", {552, 32, 616, 96}),
    logoMenu({664, 76, 704, 92}),
};

constexpr EditorLayout kLayout{.width = 752, .height = 136, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 3> kSections = {{
    {.title = "DELAY", .rect = {4, 4, 276, 132}},
    {.title = "ECHO FILTER", .rect = {280, 4, 452, 132}},
    {.title = "OUTPUT", .rect = {456, 4, 632, 132}},
}};

constexpr std::array<SkinLabel, 7> kLabels = {{
    {kSync, "SYNC", LabelPlace::Above},
    {kTime, "TIME"},
    {kFeedback, "FEEDBACK"},
    {kCutHP, "LOW CUT"},
    {kCutLP, "HIGH CUT"},
    {kWidth, "WIDTH"},
    {kMix, "MIX"},
}};

// Bypass, the name and the logo menu at the right edge, and what the Ulvane is.
constexpr auto kPanel = rowBrandPanel(kBypass, 636, 752, "PING-PONG DELAY");

constexpr DesignTables<4, 8, 0, 1> kTables{.family = SkinFamily::DelayReverb,
                                           .nameRect = kPanel.brand.nameRect,
                                           .sections = joinRows(kSections, kPanel.brand.frame),
                                           .labels = joinRows(kLabels, kPanel.brand.bypass),
                                           .positionNames = {},
                                           .texts = kPanel.legend};

constexpr SkinDesign kDesign = kTables.design("HV Ulvane");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::ulvane
