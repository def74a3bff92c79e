#include "effects/limiter/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {
namespace {

// The dynamics meter block stands right of the knobs; its frame follows it.
constexpr int kMeterBlockShift = 216 - 392;

using namespace rows;

// Input over Clip and Thresh over Release at the left, the meters in the
// middle, Bypass and the logo menu at the right edge.
constexpr std::array<ViewSpec, 5> kControls = {
    onOff(kBypass, "Switch", {384, 8, 408, 32}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}),
    knob(kThresh, "Knob", {112, 32, 176, 96}),
    knob(kClip, "Knob", {24, 136, 88, 200}),
    knob(kRelease, "Knob", {112, 136, 176, 200}),
};

constexpr auto kWindow =
    dynamicsWindow<true>(416, kControls, kMeterBlockShift, std::array{logoMenu({344, 180, 384, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr std::array<SkinSection, 1> kSections = {{
    {.title = "LIMITER", .rect = {4, 4, 200, 236}, .accent = SkinAccent::Family},
}};

constexpr std::array<SkinLabel, 4> kLabels = {{
    {kInput, "INPUT"},
    {kThresh, "THRESHOLD"},
    {kClip, "CEILING"},
    {kRelease, "RELEASE"},
}};

constexpr auto kTables =
    rows::dynamicsDesign(kSections, kLabels, std::array<SkinText, 0>{},
                         rows::dynamicsMeterDesign<true>(kMeterBlockShift), rows::brandPanel(kBypass, 312, 416));

constexpr SkinDesign kDesign = kTables.design("HV Limiter");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::limiter
