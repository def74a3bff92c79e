// The Limiter's layout table against its embedded skins and its design.
#include <gtest/gtest.h>

#include "effects/limiter/Layout.h"
#include "effects/limiter/Parameters.h"
#include "effects/limiter/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::test {
namespace {

TEST(LimiterLayout, EveryParameterButLoMeterHasOneControl) {
  expectOneControlPerParameter(limiter::editorLayout(), limiter::kLoMeter);
}

TEST(LimiterLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  expectSkinsLoadedOnceCoveringEveryView(limiter::editorLayout());
}

TEST(LimiterLayout, EveryViewImageFrameHasTheViewSize) { expectViewImagesFitTheirViews(limiter::editorLayout()); }

TEST(LimiterLayout, EveryControlIsNamedOnTheBackground) {
  expectEveryControlNamed(limiter::editorLayout(), limiter::skinDesign());
}

TEST(LimiterLayout, CaptionsSitUnderTheKnobs) { expectCaptionsUnderTheKnobs(limiter::editorLayout()); }

}  // namespace
}  // namespace hv::test
