// Channel's layout table against its skins and its design: every control
// exists once, every view's image has the view's size, and every control
// carries a caption where the background shows it.
#include "effects/channel/Layout.h"
#include "effects/channel/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace {

using hv::ViewKind;
using hv::ViewSpec;

TEST(ChannelLayout, EveryParameterButLoMeterHasOneControl) {
  hv::test::expectOneControlPerParameterButLoMeter(hv::channel::editorLayout(), 41);
}

TEST(ChannelLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  hv::test::expectSkinsLoadedOnceCoveringEveryView(hv::channel::editorLayout());
}

TEST(ChannelLayout, KnobsHaveOnePopUpFormatter) {
  for (const ViewSpec& view : hv::channel::editorLayout().views) {
    if (view.kind != ViewKind::Knob) continue;
    EXPECT_NE(view.formatter == nullptr, view.formatterWithData == nullptr) << "tag " << view.tag;
    if (view.tag == 20) {
      EXPECT_NE(view.formatterWithData, nullptr);
      EXPECT_EQ(view.userData, hv::channel::kUserDataGateLowRange);
    } else {
      EXPECT_EQ(view.userData, 0) << "tag " << view.tag;
    }
  }
}

TEST(ChannelLayout, EveryViewImageFrameHasTheViewSize) {
  hv::test::expectViewImagesOfTheViewSize(hv::channel::editorLayout());
}

TEST(ChannelLayout, EveryControlIsNamedOnTheBackground) {
  hv::test::expectEveryControlNamed(hv::channel::editorLayout(), hv::channel::skinDesign());
}

TEST(ChannelLayout, CaptionsSitUnderTheKnobs) {
  hv::test::expectCaptionsUnderTheKnobs(hv::channel::editorLayout());
}

}  // namespace
