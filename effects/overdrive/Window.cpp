// The Overdrive's editor window: the three-control window (Drive and Level).
#include "effects/overdrive/Window.h"

#include "editor/ThreeControlWindow.h"

namespace hv::overdrive {
namespace {

constexpr auto kTables = rows::threeControlDesign({"SATURATION", "DRIVE", "LEVEL", "8X OVERSAMPLED"});

constexpr SkinDesign kDesign = kTables.design("HV Overdrive");

}  // namespace

const EditorLayout& editorLayout() { return rows::kThreeControlLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::overdrive
