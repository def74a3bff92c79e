// The Trevasse's editor window: the three-control window (Rate and Mix).
#include "effects/trevasse/Window.h"

#include "editor/ThreeControlWindow.h"

namespace hv::trevasse {
namespace {

constexpr auto kTables = rows::threeControlDesign({"MODULATION", "RATE", "MIX", "RING MODULATOR"});

constexpr SkinDesign kDesign = kTables.design("HV Trevasse");

}  // namespace

const EditorLayout& editorLayout() { return rows::kThreeControlLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::trevasse
