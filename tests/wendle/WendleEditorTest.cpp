// The Wendle's editor: the Rate pop-up follows the Sync button as the editor
// shows it.
#include "effects/wendle/Plugin.h"
#include "effects/wendle/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::wendle {
namespace {

using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kSyncButton{316, 48};

TEST(WendleEditorTest, RatePopUpFollowsSync) {
  Rig rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, kSyncButton, "1/1", "2.575 Hz");
}

}  // namespace
}  // namespace hv::wendle
