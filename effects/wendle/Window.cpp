// The Wendle's editor window: the Shape switch, the Rate and Width knobs;
// Bypass, Sync, the logo menu and the effect's name in the panel at the
// right edge.
#include "effects/wendle/Window.h"

#include "effects/modulation/ModulationWindow.h"
#include "effects/wendle/Parameters.h"

namespace hv::wendle {
namespace {

constexpr auto kWindow = modulation::shapedWindow(kSync, kShape, kRate, kWidth, {326, 76, 366, 92});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = modulation::shapedDesign("WENDLE", kSync, kShape, kRate, {kWidth, "WIDTH"});

constexpr SkinDesign kDesign = kTables.design("HV Wendle");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::wendle
