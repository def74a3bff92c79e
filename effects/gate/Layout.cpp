#include "effects/gate/Layout.h"

namespace hv::gate {
namespace {

// The Gate's window is 592 wide, and its pop-ups for tags 7 and 8 show attack and hold in
// milliseconds.
constexpr auto kWindow = keyedGateWindow({
    .width = 592,
    .bypass = {560, 8, 584, 32},
    .knob7 = formatAttackMs,
    .knob8 = formatHoldMs,
    .logo = {520, 180, 560, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::gate
