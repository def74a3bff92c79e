#include "effects/chorus/Window.h"

#include <array>

#include "editor/LayoutRows.h"
#include "effects/chorus/Parameters.h"

namespace hv::chorus {
namespace {

using namespace rows;

constexpr std::array<const char*, 4> kSkins = {"Background", "Logo", "Knob", "Switch"};

constexpr std::array<ViewSpec, 7> kViews = {
    onOff(kBypass, "Switch", {536, 8, 560, 32}),
    onOff(kSync, "Switch", {40, 72, 64, 96}),
    knob(kRate, "Knob", {112, 32, 176, 96}),
    knob(kDelay, "Knob", {200, 32, 264, 96}),
    knob(kRange, "Knob", {288, 32, 352, 96}),
    knob(kDepth, "Knob", {376, 32, 440, 96}),
    logoMenu({484, 76, 524, 92}),
};

constexpr EditorLayout kLayout = {.width = 568, .height = 136, .skins = kSkins, .views = kViews};

constexpr SkinSection kSections[] = {
    {.title = "CHORUS", .rect = {4, 4, 452, 132}},
    {.title = nullptr, .rect = {456, 4, 564, 132}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {kSync, "SYNC", LabelPlace::Above},
    {kRate, "RATE"},
    {kDelay, "DELAY"},
    {kRange, "RANGE"},
    {kDepth, "DEPTH"},
    {kBypass, "BYPASS", LabelPlace::Left},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Chorus",
    .family = SkinFamily::Modulation,
    .nameRect = {460, 40, 556, 68},
    .sections = kSections,
    .labels = kLabels,
};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::chorus
