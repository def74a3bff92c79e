#include "effects/phaser/Window.h"

#include <array>

#include "editor/LayoutRows.h"
#include "effects/phaser/Parameters.h"

namespace hv::phaser {
namespace {

using namespace rows;

constexpr std::array<const char*, 4> kSkins = {"Background", "Logo", "Knob", "Switch"};

constexpr std::array<ViewSpec, 8> kViews = {
    onOff(kBypass, "Switch", {616, 8, 640, 32}),
    onOff(kSync, "Switch", {40, 72, 64, 96}),
    knob(kRate, "Knob", {112, 32, 176, 96}),
    knob(kRange, "Knob", {200, 32, 264, 96}),
    knob(kStages, "Knob", {288, 32, 352, 96}),
    knob(kFeedback, "Knob", {376, 32, 440, 96}),
    knob(kDepth, "Knob", {464, 32, 528, 96}),
    logoMenu({568, 76, 608, 92}),
};

constexpr EditorLayout kLayout = {.width = 648, .height = 136, .skins = kSkins, .views = kViews};

constexpr SkinSection kSections[] = {
    {.title = "PHASER", .rect = {4, 4, 536, 132}},
    {.title = nullptr, .rect = {540, 4, 644, 132}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {kSync, "SYNC", LabelPlace::Above},
    {kRate, "RATE"},
    {kRange, "RANGE"},
    {kStages, "STAGES"},
    {kFeedback, "FEEDBACK"},
    {kDepth, "DEPTH"},
    {kBypass, "BYPASS", LabelPlace::Left},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Phaser",
    .family = SkinFamily::Modulation,
    .nameRect = {544, 40, 640, 68},
    .sections = kSections,
    .labels = kLabels,
};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::phaser
