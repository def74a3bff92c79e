// Channel's layout table against its skins and its design: every control
// exists once, every view's image has the view's size, and every control
// carries a caption where the background shows it.
#include <gtest/gtest.h>

#include "effects/channel/Layout.h"
#include "effects/channel/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::test {
namespace {

TEST(ChannelLayout, EveryParameterButLoMeterHasOneControl) {
  expectOneControlPerParameterButLoMeter(channel::editorLayout(), 41);
}

TEST(ChannelLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  expectSkinsLoadedOnceAndCoveringEveryView(channel::editorLayout());
}

TEST(ChannelLayout, KnobsHaveOnePopUpFormatter) {
  expectOnePopUpFormatterPerKnob(channel::editorLayout(), 20, channel::kUserDataGateLowRange);
}

TEST(ChannelLayout, EveryViewImageFrameHasTheViewSize) {
  expectEveryViewImageFrameOfTheViewSize(channel::editorLayout());
}

TEST(ChannelLayout, EveryControlIsNamedOnTheBackground) {
  expectEveryControlNamed(channel::editorLayout(), channel::skinDesign());
}

TEST(ChannelLayout, CaptionsSitUnderTheKnobs) { expectCaptionsUnderTheKnobs(channel::editorLayout()); }

}  // namespace
}  // namespace hv::test
