// The Expander's editor window: the keyed gate's window form
// (effects/keyedgate) with Ratio and Attack on top, 16 pixels wider than the
// Gate's, and its own section title, captions and name.
#include "effects/expander/Window.h"

#include "effects/keyedgate/KeyedGateWindow.h"

namespace hv::expander {
namespace {

constexpr auto kWindow = keyedgate::keyedGateWindow({
    .width = 608,
    .bypass = {576, 8, 600, 32},
    .logo = {528, 180, 568, 196},
});

constexpr EditorLayout kLayout = kWindow.layout();

constexpr auto kTables = keyedgate::keyedGateDesign("EXPANDER", "RATIO", "ATTACK", 608);

constexpr SkinDesign kDesign = kTables.design("HV Expander");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::expander
