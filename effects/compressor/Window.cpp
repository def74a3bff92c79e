/*
 * Gives the Compressor's editor layout and skin design together. The twelve controls are tagged by
 * Param name in a 712-wide dynamics window with a logo menu. The background's sections and
 * captions frame those controls.
 */
#include "effects/compressor/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {
namespace {

using namespace rows;

// Switches are 24 px squares and knobs 64 px squares. Knobs sit in a top row (y 32 to 96) and a
// bottom row (y 136 to 200), in columns starting at x 24, 112, 200, 288 and 512. Listen and
// External stack at x 24.
constexpr std::array<ViewSpec, 12> kControls = {
    onOff(kBypass, "Switch", {680, 8, 704, 32}),
    onOff(kListen, "Switch", {24, 152, 48, 176}),
    onOff(kExternal, "Switch", {24, 176, 48, 200}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}),
    knob(kThresh, "Knob", {112, 32, 176, 96}),
    knob(kRatio, "Knob", {200, 32, 264, 96}),
    knob(kAttack, "Knob", {288, 32, 352, 96}),
    knob(kMakeup, "Knob", {512, 32, 576, 96}),
    knob(kTrim, "KnobGain", {112, 136, 176, 200}),  // the trim: 0 dB in the middle
    knob(kLowCut, "Knob", {200, 136, 264, 200}),
    knob(kRelease, "Knob", {288, 136, 352, 200}),
    knob(kMix, "Knob", {512, 136, 576, 200}),
};

// The width 712 matches the brand panel's right edge, and the logo menu at x 622 lies inside that
// panel.
constexpr auto kWindow = dynamicsWindow<true>(712, kControls, 0, std::array{logoMenu({622, 180, 662, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

// Each rectangle must enclose its controls; e.g. TIMING (280 to 376) holds Attack and Release at
// 288 to 352.
constexpr std::array<SkinSection, 5> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 100, 124}, .accent = SkinAccent::Gain},
    {.title = "COMPRESSOR", .rect = {104, 4, 276, 124}},
    {.title = "SIDE-CHAIN", .rect = {4, 128, 276, 236}, .accent = SkinAccent::Filter},
    {.title = "TIMING", .rect = {280, 4, 376, 236}},
    {.title = "OUTPUT", .rect = {488, 4, 600, 236}, .accent = SkinAccent::Gain},
}};

// Every control but Bypass gets a caption.
constexpr std::array<SkinLabel, 11> kLabels = {{
    {kInput, "GAIN"},    {kThresh, "THRESHOLD"}, {kRatio, "RATIO"},     {kAttack, "ATTACK"},
    {kTrim, "TRIM"},     {kLowCut, "LOW CUT"},   {kRelease, "RELEASE"}, {kMakeup, "MAKEUP"},
    {kMix, "MIX"},       {kListen, "LISTEN", LabelPlace::Right}, {kExternal, "EXTERNAL", LabelPlace::Right},
}};

// The brand panel (604 to 712) holds Bypass at x 680 to 704.
constexpr auto kTables = rows::dynamicsDesign(kSections, kLabels, std::array<SkinText, 0>{},
                                              rows::dynamicsMeterDesign<true>(0), rows::brandPanel(kBypass, 604, 712));

constexpr SkinDesign kDesign = kTables.design("HV Compressor");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::compressor
