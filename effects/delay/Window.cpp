#include "effects/delay/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/delay/Parameters.h"

namespace hv::delay {
namespace {

using namespace rows;

// Link over Sync at the left; the left and the right line's time and
// feedback across the top, the echo filters, width and mix below; Bypass
// and the logo menu at the right edge.
constexpr std::array<const char*, 4> kSkins = {"Background", "Logo", "Knob", "Switch"};

constexpr std::array<ViewSpec, 12> kViews = {
    onOff(kBypass, "Switch", {520, 8, 544, 32}),
    onOff(kLink, "Switch", {24, 152, 48, 176}),
    onOff(kSync, "Switch", {24, 176, 48, 200}),
    knob(kLTime, "Knob", {112, 32, 176, 96}),
    knob(kLFBack, "Knob", {200, 32, 264, 96}),
    knob(kRTime, "Knob", {288, 32, 352, 96}),
    knob(kRFBack, "Knob", {376, 32, 440, 96}),
    knob(kCutHP, "Knob", {112, 136, 176, 200}),
    knob(kCutLP, "Knob", {200, 136, 264, 200}),
    knob(kWidth, "Knob", {288, 136, 352, 200}),
    knob(kMix, "Knob", {376, 136, 440, 200}),
    logoMenu({480, 180, 520, 196}),
};

constexpr EditorLayout kLayout{.width = 552, .height = 240, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 5> kSections = {{
    {.title = "MODE", .rect = {4, 4, 100, 236}, .accent = SkinAccent::Neutral},
    {.title = "LEFT", .rect = {104, 4, 276, 116}},
    {.title = "RIGHT", .rect = {280, 4, 452, 116}},
    {.title = "ECHO FILTER", .rect = {104, 120, 276, 236}},
    {.title = "OUTPUT", .rect = {280, 120, 452, 236}},
}};

constexpr std::array<SkinLabel, 10> kLabels = {{
    {kLink, "LINK", LabelPlace::Right},
    {kSync, "SYNC", LabelPlace::Right},
    {kLTime, "TIME"},
    {kLFBack, "FEEDBACK"},
    {kRTime, "TIME"},
    {kRFBack, "FEEDBACK"},
    {kCutHP, "LOW CUT"},
    {kCutLP, "HIGH CUT"},
    {kWidth, "WIDTH"},
    {kMix, "MIX"},
}};

// Bypass, the name and the logo menu at the right edge; what the Delay is,
// under its name.
constexpr BrandPanel kPanel = brandPanel(kBypass, 456, 552);

constexpr DesignTables<6, 11, 0, 1> kTables{
    .family = SkinFamily::DelayReverb,
    .nameRect = kPanel.nameRect,
    .sections = joinRows(kSections, kPanel.frame),
    .labels = joinRows(kLabels, kPanel.bypass),
    .positionNames = {},
    .texts = {{{"STEREO DELAY", {460, 122, 544, 134}, SkinTextRole::Legend}}},
};

constexpr SkinDesign kDesign = kTables.design("HV Delay");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::delay
