// The Chorus's editor: the Rate pop-up follows the Sync button as the editor
// shows it.
#include "effects/chorus/Plugin.h"
#include "effects/chorus/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::chorus {
namespace {

using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kSyncButton{52, 84};

TEST(ChorusEditorTest, RatePopUpFollowsSync) {
  Rig rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, kSyncButton, "1/2T", "5.01 Hz");
}

}  // namespace
}  // namespace hv::chorus
