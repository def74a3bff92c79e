// Channel's layout table against its skins and its design: every control
// exists once, every view's image has the view's size, and every control
// carries a caption where the background shows it.
#include <gtest/gtest.h>

#include "effects/channel/Layout.h"
#include "effects/channel/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::test {
namespace {

// LoMeter (40) has no control of its own.
TEST(ChannelLayout, EveryParameterButLoMeterHasOneControl) {
  expectOneControlPerParameter(channel::editorLayout(), 40);
}

TEST(ChannelLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  expectSkinsLoadedOnceCoveringEveryView(channel::editorLayout());
}

TEST(ChannelLayout, KnobsHaveOnePopUpFormatter) {
  for (const ViewSpec& view : channel::editorLayout().views) {
    if (view.kind != ViewKind::Knob) continue;
    EXPECT_NE(view.formatter == nullptr, view.formatterWithData == nullptr) << "tag " << view.tag;
    if (view.tag == 20) {
      EXPECT_NE(view.formatterWithData, nullptr);
      EXPECT_EQ(view.userData, channel::kUserDataGateLowRange);
    } else {
      EXPECT_EQ(view.userData, 0) << "tag " << view.tag;
    }
  }
}

TEST(ChannelLayout, EveryViewImageFrameHasTheViewSize) { expectViewImagesFitTheirViews(channel::editorLayout()); }

TEST(ChannelLayout, EveryControlIsNamedOnTheBackground) {
  expectEveryControlNamed(channel::editorLayout(), channel::skinDesign());
}

TEST(ChannelLayout, CaptionsSitUnderTheKnobs) { expectCaptionsUnderTheKnobs(channel::editorLayout()); }

}  // namespace
}  // namespace hv::test
