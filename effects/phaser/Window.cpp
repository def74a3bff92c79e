// The Phaser's editor window: Sync beside the Rate knob, then Range,
// Stages, Feedback and Depth in one row; Bypass, the effect's name and the
// logo menu in the panel at the right edge.
#include "effects/phaser/Window.h"

#include <array>

#include "effects/modulation/ModulationWindow.h"
#include "effects/phaser/Parameters.h"

namespace hv::phaser {
namespace {

constexpr std::array<modulation::Knob, 5> kKnobs = {
    {{kRate, "RATE"}, {kRange, "RANGE"}, {kStages, "STAGES"}, {kFeedback, "FEEDBACK"}, {kDepth, "DEPTH"}}};

constexpr auto kWindow = modulation::sweptWindow(648, kSync, kKnobs, {568, 76, 608, 92});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = modulation::sweptDesign("PHASER", "STEREO PHASER", 648, 540, kSync, kKnobs);

constexpr SkinDesign kDesign = kTables.design("HV Phaser");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::phaser
