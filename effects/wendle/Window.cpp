#include "effects/wendle/Window.h"

#include <array>

#include "editor/LayoutRows.h"
#include "effects/wendle/Parameters.h"

namespace hv::wendle {
namespace {

using namespace rows;

constexpr std::array<const char*, 5> kSkins = {"Background", "Logo", "Knob", "Switch", "ThreeWay"};

constexpr std::array<ViewSpec, 6> kViews = {
    onOff(kBypass, "Switch", {376, 8, 400, 32}),
    onOff(kSync, "Switch", {304, 36, 328, 60}),
    verticalSwitch(kShape, "ThreeWay", {40, 32, 64, 104}, 3, 72),
    knob(kRate, "Knob", {128, 32, 192, 96}),
    knob(kWidth, "Knob", {216, 32, 280, 96}),
    logoMenu({326, 76, 366, 92}),
};

constexpr EditorLayout kLayout = {.width = 408, .height = 136, .skins = kSkins, .views = kViews};

constexpr SkinSection kSections[] = {
    {.title = "WENDLE", .rect = {4, 4, 292, 132}},
    {.title = nullptr, .rect = {296, 4, 404, 132}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {kShape, "SHAPE", LabelPlace::Below},
    {kRate, "RATE"},
    {kWidth, "WIDTH"},
    {kSync, "SYNC", LabelPlace::Right},
    {kBypass, "BYPASS", LabelPlace::Left},
};

constexpr const char* kShapeLegends[] = {"SINE", "SQUARE", "SAW"};

constexpr SkinPositionNames kPositionNames[] = {{.tag = kShape, .names = kShapeLegends}};

constexpr SkinDesign kDesign = {
    .effectName = "HV Wendle",
    .family = SkinFamily::Modulation,
    .nameRect = {300, 98, 400, 126},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = kPositionNames,
};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::wendle
