/*
 * Builds both Quenby's editor layout and its skin design as compile-time data in one file, from
 * the same nine controls, two sections, eight captions and legend text. The knobs name no
 * formatter here. The layout fixes where each view sits, and the skin draws the sections and
 * captions around those same rectangles, so the coordinates in the two halves must agree. Both are
 * returned by reference to namespace-scope constants.
 */
#include "effects/quenby/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {
namespace {

using namespace rows;

// Views are created in this order, each pairing a parameter with a skin name and a rectangle.
constexpr std::array<ViewSpec, 9> kControls = {
    onOff(kBypass, "Switch", {576, 8, 600, 32}),
    onOff(kListen, "Switch", {24, 176, 48, 200}),
    knob(kInput, "KnobGain", {24, 32, 88, 96}),
    knob(kThresh, "Knob", {112, 32, 176, 96}),
    knob(kAmount, "Knob", {200, 32, 264, 96}),
    knob(kAttack, "Knob", {288, 32, 352, 96}),
    knob(kFreqLo, "Knob", {112, 136, 176, 200}),
    knob(kFreqHi, "Knob", {200, 136, 264, 200}),
    knob(kRelease, "Knob", {288, 136, 352, 200}),
};

// The width 608 is also the right edge given to the brand panel below, so the panel ends at the
// window's edge.
constexpr auto kWindow = dynamicsWindow<true>(608, kControls, 0, std::array{logoMenu({528, 180, 568, 196})});

constexpr EditorLayout kLayout = kWindow.layout();

// INPUT (x 4..104) encloses the Gain knob and the Listen switch, MID BAND (x 108..376) the six
// band knobs.
constexpr std::array<SkinSection, 2> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 104, 236}, .accent = SkinAccent::Gain},
    {.title = "MID BAND", .rect = {108, 4, 376, 236}, .accent = SkinAccent::Family},
}};

// Keyed by parameter; Bypass has no caption, since the brand panel holds it.
constexpr std::array<SkinLabel, 8> kLabels = {{
    {kInput, "GAIN"},
    {kListen, "LISTEN", LabelPlace::Right},
    {kThresh, "THRESHOLD"},
    {kAmount, "AMOUNT"},
    {kAttack, "ATTACK"},
    {kFreqLo, "LOW EDGE"},
    {kFreqHi, "HIGH EDGE"},
    {kRelease, "RELEASE"},
}};

// What Quenby is, under its name.
constexpr std::array<SkinText, 1> kTexts = {{
    {"DE-ESSER", {492, 122, 600, 134}, SkinTextRole::Legend},
}};

constexpr auto kTables = rows::dynamicsDesign(kSections, kLabels, kTexts, rows::dynamicsMeterDesign<true>(0),
                                              rows::brandPanel(kBypass, 488, 608));

constexpr SkinDesign kDesign = kTables.design("HV Quenby");

}  // namespace

// Both getters return namespace-scope constants, valid for the program's life.
const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::quenby
