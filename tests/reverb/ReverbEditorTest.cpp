// The Reverb's editor: the predelay's pop-up follows the Sync switch at once.
#include "effects/reverb/Plugin.h"
#include "effects/reverb/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::reverb {
namespace {

TEST(ReverbEditorTest, PredelayPopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  rig.plugin->setParameter(kPredelay, 0.5f);
  rig.expectWindow(472, 240);
  test::expectPopUpFollowsSwitch(rig, kPredelay, kSync, {36, 188}, "250 ms", "1/16D");
  rig.savePicture("reverb");
}

}  // namespace
}  // namespace hv::reverb
