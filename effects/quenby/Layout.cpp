/*
 * Builds the editor layout as compile-time data: nine controls, each with a skin name, rectangle
 * and formatter, placed in a 608-wide dynamics window with a logo menu.
 */
#include "effects/quenby/Layout.h"

#include "editor/Formatters.h"
#include "editor/LayoutRows.h"
#include "effects/quenby/Formatters.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {
namespace {

using namespace rows;

// Views are created in this order; Bypass and Listen take the Switch skin and the input gain has
// its own knob skin.
constexpr std::array<ViewSpec, 9> kControls = {
    onOff(kBypass, "Switch", {576, 8, 600, 32}),
    onOff(kListen, "Switch", {24, 176, 48, 200}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}, formatGain),
    knob(kThresh, "Knob", {112, 32, 176, 96}, formatBandThreshold),
    knob(kAmount, "Knob", {200, 32, 264, 96}, formatPercent),
    knob(kAttack, "Knob", {288, 32, 352, 96}, formatBandAttackMs),
    knob(kFreqLo, "Knob", {112, 136, 176, 200}, formatLowEdgeHz),
    knob(kFreqHi, "Knob", {200, 136, 264, 200}, formatHighEdgeHz),
    knob(kRelease, "Knob", {288, 136, 352, 200}, formatBandReleaseMs),
};

constexpr auto kWindow = dynamicsWindow<true>(608, kControls, 0, std::array{logoMenu({528, 180, 568, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

}  // namespace

// Returns a namespace-scope constant, so the reference stays valid for the whole program.
const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::quenby
