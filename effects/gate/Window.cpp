#include "effects/gate/Window.h"

namespace hv::gate {
namespace {

constexpr auto kWindow = keyedGateWindow({
    .width = 592,
    .bypass = {560, 8, 584, 32},
    .logo = {520, 180, 560, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = keyedGateDesign("GATE", "ATTACK", "HOLD", 592);

constexpr SkinDesign kDesign = kTables.design("HV Gate");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::gate
