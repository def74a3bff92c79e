#include "effects/expander/Window.h"

#include "effects/gate/Window.h"

namespace hv::expander {
namespace {

constexpr auto kWindow = gate::keyedGateWindow({
    .width = 608,
    .bypass = {576, 8, 600, 32},
    .logo = {528, 180, 568, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = gate::keyedGateDesign("EXPANDER", "RATIO", "ATTACK", 608);

constexpr SkinDesign kDesign = kTables.design("HV Expander");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::expander
