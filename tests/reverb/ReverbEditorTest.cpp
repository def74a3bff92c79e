// The Reverb's editor: the predelay's pop-up follows the Sync switch at once.
#include "effects/reverb/Plugin.h"
#include "effects/reverb/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::reverb {
namespace {

TEST(ReverbEditorTest, PredelayPopUpFollowsSync) {
  test::InProcessRig<Plugin, Editor> rig;
  rig.plugin->setParameter(kPredelay, 0.5f);
  rig.expectWindow(472, 240);
  EXPECT_EQ(rig.popupText(kPredelay), "250 ms");
  rig.click(36, 188);
  EXPECT_EQ(rig.plugin->getParameter(kSync), 1.0f);
  rig.idle();
  EXPECT_EQ(rig.popupText(kPredelay), "1/16D");
  rig.plugin->setParameter(kSync, 0.0f);
  rig.idle();
  EXPECT_EQ(rig.popupText(kPredelay), "250 ms");
  rig.savePicture("reverb");
}

}  // namespace
}  // namespace hv::reverb
