// The Gate's editor window: the keyed gate's window form
// (effects/keyedgate) with Attack and Hold on top.
#include "effects/gate/Window.h"

#include "effects/keyedgate/KeyedGateWindow.h"

namespace hv::gate {
namespace {

constexpr auto kWindow = keyedgate::keyedGateWindow({
    .width = 592,
    .bypass = {560, 8, 584, 32},
    .logo = {520, 180, 560, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = keyedgate::keyedGateDesign("GATE", "ATTACK", "HOLD", 592);

constexpr SkinDesign kDesign = kTables.design("HV Gate");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::gate
