#include "effects/expander/Layout.h"

#include "editor/Formatters.h"
#include "effects/expander/Parameters.h"
#include "effects/gate/Layout.h"

namespace hv::expander {
namespace {

constexpr auto kViews = gate::keyedGateViews({
    .bypass = {576, 8, 600, 32},
    .knob7 = formatRatio,
    .knob8 = formatAttackMs,
    .logo = {528, 180, 568, 196},
});

constexpr EditorLayout kLayout = {
    .width = 608, .height = 240, .skins = gate::kKeyedGateSkins, .views = kViews};

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::expander
