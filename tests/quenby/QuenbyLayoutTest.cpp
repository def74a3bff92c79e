// Quenby's layout table against its embedded skins and its skin design.
#include <gtest/gtest.h>

#include "effects/quenby/Layout.h"
#include "effects/quenby/Parameters.h"
#include "effects/quenby/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::quenby {
namespace {

// Checked against the layout table alone; the test on captions below also brings in the skin
// design.
TEST(QuenbyLayout, OneControlPerParameterAndEverySkinLoadedOnce) {
  test::expectOneControlPerParameterButLoMeter(editorLayout(), kNumParams);
  test::expectSkinsLoadedOnceAndCoveringEveryView(editorLayout());
}

TEST(QuenbyLayout, EveryKnobHasItsPopUpFormatter) { test::expectOnePopUpFormatterPerKnob(editorLayout(), -1, 0); }

TEST(QuenbyLayout, EveryViewImageFrameHasTheViewSize) {
  test::expectEveryViewImageFrameOfTheViewSize(editorLayout());
}

TEST(QuenbyLayout, EveryControlIsNamedAndItsCaptionDrawn) {
  // Names are checked against skinDesign(), captions against the layout's own knob positions.
  test::expectEveryControlNamed(editorLayout(), skinDesign());
  test::expectCaptionsUnderTheKnobs(editorLayout());
}

}  // namespace
}  // namespace hv::quenby
