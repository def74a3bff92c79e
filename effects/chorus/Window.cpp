// The Chorus's editor window: Sync beside the Rate knob, then Delay, Range
// and Depth in one row; Bypass, the effect's name and the logo menu in the
// panel at the right edge.
#include "effects/chorus/Window.h"

#include <array>

#include "effects/chorus/Parameters.h"
#include "effects/modulation/ModulationWindow.h"

namespace hv::chorus {
namespace {

constexpr std::array<modulation::Knob, 4> kKnobs = {
    {{kRate, "RATE"}, {kDelay, "DELAY"}, {kRange, "RANGE"}, {kDepth, "DEPTH"}}};

constexpr auto kWindow = modulation::sweptWindow(568, kSync, kKnobs, {484, 76, 524, 92});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = modulation::sweptDesign("CHORUS", "STEREO CHORUS", 568, 456, kSync, kKnobs);

constexpr SkinDesign kDesign = kTables.design("HV Chorus");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::chorus
