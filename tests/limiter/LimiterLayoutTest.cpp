// The Limiter's layout table against its embedded skins and its design.
#include <gtest/gtest.h>

#include "effects/limiter/Layout.h"
#include "effects/limiter/Parameters.h"
#include "effects/limiter/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::test {
namespace {

// LimiterLayout tests run the shared checks on the effect's layout table. LoMeter is left out
// because it has no control of its own; in the editor a click on a scale image sets it. kNumParams
// lets the check count the parameters that remain.
TEST(LimiterLayout, EveryParameterButLoMeterHasOneControl) {
  expectOneControlPerParameterButLoMeter(limiter::editorLayout(), limiter::kNumParams);
}

TEST(LimiterLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  expectSkinsLoadedOnceAndCoveringEveryView(limiter::editorLayout());
}

TEST(LimiterLayout, EveryKnobHasItsPopUpFormatter) {
  expectOnePopUpFormatterPerKnob(limiter::editorLayout(), -1, 0);
}

TEST(LimiterLayout, EveryViewImageFrameHasTheViewSize) {
  expectEveryViewImageFrameOfTheViewSize(limiter::editorLayout());
}

TEST(LimiterLayout, EveryControlIsNamedOnTheBackground) {
  // The skin design is passed as well, so each control's name can be looked for on the background
  // the design draws.
  expectEveryControlNamed(limiter::editorLayout(), limiter::skinDesign());
}

TEST(LimiterLayout, CaptionsSitUnderTheKnobs) { expectCaptionsUnderTheKnobs(limiter::editorLayout()); }

}  // namespace
}  // namespace hv::test
