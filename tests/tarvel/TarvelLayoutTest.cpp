// Tarvel's layout table against its skins and its design.
#include <gtest/gtest.h>

#include "effects/channel/StripLayout.h"
#include "effects/tarvel/Layout.h"
#include "effects/tarvel/Parameters.h"
#include "effects/tarvel/SkinDesign.h"
#include "tests/skins/LayoutChecks.h"

namespace hv::test {
namespace {

TEST(TarvelLayout, ControlsImagesAndCaptions) {
  const EditorLayout& layout = tarvel::editorLayout();
  // Every parameter except LoMeter has a control, so the count comes from kNumParams.
  expectOneControlPerParameterButLoMeter(layout, tarvel::kNumParams);
  expectSkinsLoadedOnceAndCoveringEveryView(layout);
  // GTThresh is the one knob whose pop-up formatter carries the gate low-range user data, since
  // its text follows GTLoThr.
  expectOnePopUpFormatterPerKnob(layout, tarvel::kGTThresh, strip::kUserDataGateLowRange);
  expectEveryViewImageFrameOfTheViewSize(layout);
  expectEveryControlNamed(layout, tarvel::skinDesign());
  expectCaptionsUnderTheKnobs(layout);
}

}  // namespace
}  // namespace hv::test
