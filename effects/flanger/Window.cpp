// The Flanger's editor window: Sync beside the Rate knob, then Delay,
// Range, Feedback and Depth in one row; Bypass, the effect's name and the
// logo menu in the panel at the right edge.
#include "effects/flanger/Window.h"

#include <array>

#include "effects/flanger/Parameters.h"
#include "effects/modulation/ModulationWindow.h"

namespace hv::flanger {
namespace {

constexpr std::array<modulation::Knob, 5> kKnobs = {
    {{kRate, "RATE"}, {kDelay, "DELAY"}, {kRange, "RANGE"}, {kFeedback, "FEEDBACK"}, {kDepth, "DEPTH"}}};

constexpr auto kWindow = modulation::sweptWindow(648, kSync, kKnobs, {568, 76, 608, 92});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = modulation::sweptDesign("FLANGER", "STEREO FLANGER", 648, 540, kSync, kKnobs);

constexpr SkinDesign kDesign = kTables.design("HV Flanger");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::flanger
