// The Tremolo's editor: the Rate pop-up follows the Sync button as the editor
// shows it.
#include "effects/tremolo/Plugin.h"
#include "effects/tremolo/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::tremolo {
namespace {

using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kSyncButton{316, 48};

TEST(TremoloEditorTest, RatePopUpFollowsSync) {
  Rig rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, kSyncButton, "1/4T", "5.375 Hz");
}

}  // namespace
}  // namespace hv::tremolo
