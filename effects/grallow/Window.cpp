// The Grallow's editor window: the three-control window (Crush and Decimate).
#include "effects/grallow/Window.h"

#include "editor/ThreeControlWindow.h"

namespace hv::grallow {
namespace {

constexpr auto kTables = rows::threeControlDesign({"REDUCTION", "CRUSH", "DECIMATE", "BIT CRUSHER"});

constexpr SkinDesign kDesign = kTables.design("HV Grallow");

}  // namespace

const EditorLayout& editorLayout() { return rows::kThreeControlLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::grallow
