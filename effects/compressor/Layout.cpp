#include "effects/compressor/Layout.h"

#include "editor/Formatters.h"
#include "editor/LayoutRows.h"

namespace hv::compressor {
namespace {

using namespace rows;

// Tags are bare indices and must follow the parameter table's order: 0 Bypass, 1 External, 2
// Listen, 3 Trim, 4 LowCut, 5 Input, and so on up to 11 Mix. Each knob carries its own pop-up
// formatter.
constexpr std::array<ViewSpec, 12> kControls = {
    onOff(0, "Switch", {680, 8, 704, 32}),
    onOff(2, "Switch", {24, 152, 48, 176}),
    onOff(1, "Switch", {24, 176, 48, 200}),
    knob(5, "KnobGain", {24, 32, 88, 96}, formatGain),
    knob(6, "Knob", {112, 32, 176, 96}, formatThreshold),
    knob(7, "Knob", {200, 32, 264, 96}, formatRatio),
    knob(8, "Knob", {288, 32, 352, 96}, formatAttackMs),
    knob(10, "Knob", {512, 32, 576, 96}, formatMakeupGain),
    knob(3, "KnobGain", {112, 136, 176, 200}, formatGain),  // the trim: 0 dB in the middle
    knob(4, "Knob", {200, 136, 264, 200}, formatLowCutHz),
    knob(9, "Knob", {288, 136, 352, 200}, formatReleaseMs),
    knob(11, "Knob", {512, 136, 576, 200}, formatPercent),
};

// The logo menu is added after the twelve controls in a 712-wide dynamics window.
constexpr auto kWindow = dynamicsWindow<true>(712, kControls, 0, std::array{logoMenu({622, 180, 662, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::compressor
