/*
 * Defines the Expander's editor window as the Gate's keyed window with its own width, bypass place
 * and logo place.
 */
#include "effects/expander/Layout.h"

#include "editor/Formatters.h"
#include "effects/expander/Parameters.h"
#include "effects/gate/Layout.h"

namespace hv::expander {
namespace {

// knob7 and knob8 take the ratio and attack formatters.
constexpr auto kWindow = gate::keyedGateWindow({
    .width = 608,
    .bypass = {576, 8, 600, 32},
    .knob7 = formatRatio,
    .knob8 = formatAttackMs,
    .logo = {528, 180, 568, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::expander
