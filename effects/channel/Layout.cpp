#include "effects/channel/Layout.h"

#include "editor/Formatters.h"
#include "editor/LayoutRows.h"

namespace hv::channel {
namespace {

constexpr const char* kSkins[] = {
    "Background", "Logo",      "KnobGate", "KnobComp",    "KnobEQ1",    "KnobEQ2",
    "KnobFilter", "KnobGain",  "Switch",   "SwitchInv",   "ThreeWay",   "MeterOn",
    "MeterOff",   "KnobLimiter", "MeterGR", "ScaleInput", "ScaleOutput",
};

using namespace rows;

constexpr ViewSpec reductionMeter(LayoutRect rect) { return rows::reductionMeter(rect, "MeterOff", "MeterGR"); }

constexpr ViewSpec kViews[] = {
    onOff(0, "Switch", {24, 532, 48, 556}),
    verticalSwitch(6, "ThreeWay", {24, 440, 48, 512}, 3, 72),
    // Gate
    onOff(19, "Switch", {8, 8, 32, 32}),
    knob(20, "KnobGate", {24, 32, 88, 96}, formatGateThreshold, kUserDataGateLowRange),
    knob(21, "KnobGate", {24, 120, 88, 184}, formatAttackMs),
    knob(22, "KnobGate", {24, 208, 88, 272}, formatHoldMs),
    knob(23, "KnobGate", {24, 296, 88, 360}, formatReleaseMs),
    onOff(39, "Switch", {12, 388, 36, 412}),
    // Compressor
    onOff(24, "Switch", {120, 8, 144, 32}),
    knob(25, "KnobComp", {136, 32, 200, 96}, formatThreshold),
    knob(26, "KnobComp", {136, 120, 200, 184}, formatRatio),
    knob(27, "KnobComp", {136, 208, 200, 272}, formatAttackMs),
    knob(28, "KnobComp", {136, 296, 200, 360}, formatReleaseMs),
    knob(29, "KnobComp", {136, 384, 200, 448}, formatMakeupGain),
    knob(30, "KnobComp", {136, 472, 200, 536}, formatPercent),
    // Equaliser, HF band at the top down to LF
    onOff(7, "Switch", {232, 8, 256, 32}),
    knob(17, "KnobEQ2", {248, 32, 312, 96}, formatHighFreqHz),
    knob(36, "KnobEQ2", {320, 76, 384, 140}, formatPercent),
    knob(18, "KnobEQ2", {392, 32, 456, 96}, formatEqGain),
    onOff(38, "SwitchInv", {400, 120, 424, 144}),
    knob(14, "KnobEQ1", {248, 164, 312, 228}, formatHighMidFreqHz),
    knob(15, "KnobEQ1", {320, 208, 384, 272}, formatPercent),
    knob(16, "KnobEQ1", {392, 164, 456, 228}, formatEqGain),
    knob(11, "KnobEQ2", {248, 296, 312, 360}, formatLowMidFreqHz),
    knob(12, "KnobEQ2", {320, 340, 384, 404}, formatPercent),
    knob(13, "KnobEQ2", {392, 296, 456, 360}, formatEqGain),
    knob(8, "KnobEQ1", {248, 428, 312, 492}, formatLowFreqHz),
    knob(9, "KnobEQ1", {320, 472, 384, 536}, formatPercent),
    knob(10, "KnobEQ1", {392, 428, 456, 492}, formatEqGain),
    onOff(37, "SwitchInv", {400, 516, 424, 540}),
    // Filters, input and output
    onOff(2, "Switch", {488, 8, 512, 32}),
    knob(3, "KnobFilter", {504, 32, 568, 96}, formatHighPassHz),
    onOff(4, "Switch", {600, 8, 624, 32}),
    knob(5, "KnobFilter", {616, 32, 680, 96}, formatLowPassHz),
    knob(1, "KnobGain", {504, 164, 568, 228}, formatGain),
    knob(31, "KnobGain", {616, 164, 680, 228}, formatGain),
    // Limiter
    onOff(32, "Switch", {600, 272, 624, 296}),
    knob(33, "KnobLimiter", {616, 296, 680, 360}, formatThreshold),
    knob(34, "KnobLimiter", {616, 384, 680, 448}, formatReleaseMs),
    knob(35, "KnobLimiter", {616, 472, 680, 536}, formatCeiling),
    // Meter block: input left and right, compressor and limiter reduction, output left and right
    scaleImage("ScaleInput", {493, 296, 517, 496}),
    overloadLight({515, 302, 520, 304}),
    overloadLight({522, 302, 527, 304}),
    levelMeter({515, 304, 520, 496}),
    levelMeter({522, 304, 527, 496}),
    reductionMeter({530, 304, 535, 496}),
    reductionMeter({537, 304, 542, 496}),
    overloadLight({545, 302, 550, 304}),
    overloadLight({552, 302, 557, 304}),
    levelMeter({545, 304, 550, 496}),
    levelMeter({552, 304, 557, 496}),
    scaleImage("ScaleOutput", {555, 296, 579, 496}),
    logoMenu({516, 516, 556, 532}),
};

constexpr EditorLayout kLayout = {.width = 704, .height = 576, .skins = kSkins, .views = kViews};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::channel
