// The Delay's editor: the time and feedback pop-ups switch between times,
// note values and "Inactive" as soon as Link or Sync changes, from a click
// on a switch or from the host.
#include "effects/delay/Plugin.h"
#include "effects/delay/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::delay {
namespace {

using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

constexpr CPoint kLinkSwitch{36, 164};
constexpr CPoint kSyncSwitch{36, 188};

TEST(DelayEditorTest, PopUpsFollowLinkAndSync) {
  Rig rig;
  rig.plugin->setParameter(kLTime, 0.49f);
  rig.plugin->setParameter(kRTime, 0.49f);
  rig.plugin->setParameter(kRFBack, 0.49f);
  rig.expectWindow(552, 240);
  const auto expectTexts = [&](const char* leftTime, const char* rightTime, const char* rightFeedback) {
    rig.idle();
    EXPECT_EQ(rig.popupText(kLTime), leftTime);
    EXPECT_EQ(rig.popupText(kRTime), rightTime);
    EXPECT_EQ(rig.popupText(kRFBack), rightFeedback);
  };
  expectTexts("1448 ms", "1448 ms", "49.0 %");

  rig.click(static_cast<int>(kLinkSwitch.h), static_cast<int>(kLinkSwitch.v));
  EXPECT_EQ(rig.plugin->getParameter(kLink), 1.0f);
  expectTexts("1448 ms", "Inactive", "Inactive");

  rig.click(static_cast<int>(kSyncSwitch.h), static_cast<int>(kSyncSwitch.v));
  EXPECT_EQ(rig.plugin->getParameter(kSync), 1.0f);
  expectTexts("1/8D", "Inactive", "Inactive");

  // The host's automation reaches them too.
  rig.plugin->setParameter(kLink, 0.0f);
  expectTexts("1/8D", "1/8D", "49.0 %");
  rig.plugin->setParameter(kSync, 0.0f);
  expectTexts("1448 ms", "1448 ms", "49.0 %");
  rig.savePicture("delay");
}

}  // namespace
}  // namespace hv::delay
