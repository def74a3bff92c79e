#include "effects/gate/Layout.h"

namespace hv::gate {
namespace {

constexpr auto kViews = keyedGateViews({
    .bypass = {560, 8, 584, 32},
    .knob7 = formatAttackMs,
    .knob8 = formatHoldMs,
    .logo = {520, 180, 560, 196},
});

constexpr EditorLayout kLayout = {.width = 592, .height = 240, .skins = kKeyedGateSkins, .views = kViews};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::gate
