// Every effect's layout table against its parameter rows, its drawn skins
// and its skin design.
#include "core/CommandTags.h"
#include "tests/suite/EffectList.h"
#include "tests/support/LayoutChecks.h"

namespace hv::test {
namespace {

class Layout : public EveryEffect {
 protected:
  const EditorLayout& layout() const { return GetParam().layout(); }
  const EffectInfo& info() const { return *GetParam().info; }
  SkinSource skins() const { return {GetParam().skinFolder}; }
};

TEST_P(Layout, EveryParameterButLoMeterHasOneControl) { expectOneControlPerParameterButLoMeter(layout(), info()); }

TEST_P(Layout, SkinsAreLoadedOnceAndCoverEveryView) { expectSkinsLoadedOnceAndCoveringEveryView(layout()); }

TEST_P(Layout, EveryKnobHasAPopUpText) { expectEveryKnobWithAText(layout(), info()); }

TEST_P(Layout, EverySwitchReadsItsPositions) { expectEverySwitchReadingItsPositions(layout(), info()); }

TEST_P(Layout, EveryViewImageFrameHasTheViewSize) { expectEveryViewImageFrameOfTheViewSize(layout(), skins()); }

TEST_P(Layout, EveryControlIsNamedOnTheBackground) { expectEveryControlNamed(layout(), GetParam().design()); }

TEST_P(Layout, SignedKnobsAreLitFromTheCentre) { expectSignedKnobsLitFromTheCentre(layout(), info(), skins()); }

TEST_P(Layout, CaptionsSitUnderTheKnobs) { expectCaptionsUnderTheKnobs(layout(), skins()); }

// The name drawn on the background is the one the host shows.
TEST_P(Layout, DesignNamesTheEffectAsItsIdentityDoes) {
  EXPECT_STREQ(GetParam().design().effectName, info().effectName);
}

// The meter views follow the identity's meter table: a light and a level
// meter per level meter, a bar per gain-reduction meter, the scale images
// where there is a LoMeter.
TEST_P(Layout, MeterViewsFollowTheMeterTable) {
  size_t levels = 0, reductions = 0;
  for (MeterKind kind : info().meters) {
    levels += kind == MeterKind::Level ? 1 : 0;
    reductions += kind == MeterKind::Reduction ? 1 : 0;
  }
  size_t lights = 0, levelMeters = 0, reductionMeters = 0, scaleImages = 0;
  for (const ViewSpec& view : layout().views) {
    lights += view.kind == ViewKind::OverloadDisplay ? 1 : 0;
    levelMeters += view.kind == ViewKind::LevelMeter ? 1 : 0;
    reductionMeters += view.kind == ViewKind::GRMeter ? 1 : 0;
    scaleImages += view.kind == ViewKind::MovieButton && view.tag == kActionMeterToggle ? 1 : 0;
  }
  EXPECT_EQ(lights, levels);
  EXPECT_EQ(levelMeters, levels);
  EXPECT_EQ(reductionMeters, reductions);
  EXPECT_EQ(scaleImages, info().loMeter >= 0 ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, Layout, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
