// The Tremolo's editor window: the Shape switch, the Rate and Depth knobs;
// Bypass, Sync, the logo menu and the effect's name in the panel at the
// right edge.
#include "effects/tremolo/Window.h"

#include "effects/modulation/ModulationWindow.h"
#include "effects/tremolo/Parameters.h"

namespace hv::tremolo {
namespace {

constexpr auto kWindow = modulation::shapedWindow(kSync, kShape, kRate, kDepth, {324, 76, 364, 92});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = modulation::shapedDesign("TREMOLO", kSync, kShape, kRate, {kDepth, "DEPTH"});

constexpr SkinDesign kDesign = kTables.design("HV Tremolo");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::tremolo
