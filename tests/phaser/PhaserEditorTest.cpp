// The Phaser's editor: the Rate pop-up follows the Sync button as the editor
// shows it.
#include "effects/phaser/Plugin.h"
#include "effects/phaser/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::phaser {
namespace {

using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kSyncButton{52, 84};

TEST(PhaserEditorTest, RatePopUpFollowsSync) {
  Rig rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, kSyncButton, "1/2T", "2.51 Hz");
}

}  // namespace
}  // namespace hv::phaser
