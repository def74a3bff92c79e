// The Flanger's editor: the Rate pop-up follows the Sync button as the editor
// shows it.
#include "effects/flanger/Plugin.h"
#include "effects/flanger/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::flanger {
namespace {

using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kSyncButton{52, 84};

TEST(FlangerEditorTest, RatePopUpFollowsSync) {
  Rig rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, kSyncButton, "1/2T", "5.07 Hz");
}

}  // namespace
}  // namespace hv::flanger
