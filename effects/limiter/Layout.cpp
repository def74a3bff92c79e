#include "effects/limiter/Layout.h"

#include "editor/Formatters.h"
#include "editor/LayoutRows.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {
namespace {

using namespace rows;

// Input over Clip and Thresh over Release at the left, the meters in the
// middle, Bypass and the logo menu at the right edge.
constexpr std::array<ViewSpec, 5> kControls = {
    onOff(kBypass, "Switch", {384, 8, 408, 32}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}, formatGain),
    knob(kThresh, "Knob", {112, 32, 176, 96}, formatThreshold),
    knob(kClip, "Knob", {24, 136, 88, 200}, formatCeiling),
    knob(kRelease, "Knob", {112, 136, 176, 200}, formatReleaseMs),
};

constexpr auto kWindow =
    dynamicsWindow<true>(416, kControls, kMeterBlockShift, std::array{logoMenu({344, 180, 384, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::limiter
