// The Utility's four meters and its window: the input meters take the
// samples as they arrive, the output meters the result after the bypass
// fade; the window's views stand where its design puts them.
#include "effects/utility/Plugin.h"
#include "effects/utility/Window.h"
#include "tests/support/InProcessRig.h"

namespace hv::utility {
namespace {

using test::InProcessRig;

// Inverting L and then choosing L Only makes both channels -0.8. Level stored at 0.5 is a gain of
// 0.25, so the output meters read 0.2. The input meters still read the raw samples as magnitudes:
// 0.8 and 0.2 for the input of -0.2.
TEST(UtilityMeters, InputsBeforeAnythingOutputsAfterTheFade) {
  InProcessRig<Plugin> rig;
  rig.set(kInvertL, 1.0f);
  rig.set(kInMode, 0.4f);  // L Only
  rig.set(kLevel, 0.5f);   // -12 dB
  // The refresh makes the settings apply at once, so this run sees no glide toward them.
  rig.plugin->refreshParameters();
  rig.run(std::vector<float>(512, 0.8f), std::vector<float>(512, -0.2f));
  const auto levels = rig.meterLevels();
  EXPECT_EQ(levels[kMeterInLeft], 0.8f);
  EXPECT_EQ(levels[kMeterInRight], 0.2f);
  EXPECT_FLOAT_EQ(levels[kMeterOutLeft], 0.2f);
  EXPECT_FLOAT_EQ(levels[kMeterOutRight], 0.2f);
  // Entries 4 and 5, past the four named meters, must stay at zero after this run.
  EXPECT_EQ(levels[4], 0.0f);
  EXPECT_EQ(levels[5], 0.0f);
}

// Views are compared in creation order by tag, kind and rectangle (left, top, right, bottom). The
// untagged level meters carry -1.
TEST(UtilityWindow, ViewsInCreationOrder) {
  const struct {
    int tag;
    ViewKind kind;
    LayoutRect rect;
  } expected[] = {
      {kBypass, ViewKind::OnOffButton, {384, 268, 408, 292}},
      {kInvertL, ViewKind::OnOffButton, {24, 32, 48, 56}},
      {kInvertR, ViewKind::OnOffButton, {24, 56, 48, 80}},
      {kInMode, ViewKind::VerticalSwitch, {24, 128, 48, 272}},
      {kPanLaw, ViewKind::VerticalSwitch, {384, 32, 408, 128}},
      {kMidSide, ViewKind::OnOffButton, {384, 176, 408, 200}},
      {kHardClip, ViewKind::OnOffButton, {384, 200, 408, 224}},
      {kTrim, ViewKind::Knob, {272, 32, 336, 96}},
      {kPan, ViewKind::Knob, {272, 120, 336, 184}},
      {kLevel, ViewKind::Knob, {272, 208, 336, 272}},
      {kActionMeterToggle, ViewKind::MovieButton, {152, 32, 176, 232}},
      {kOverloadLightTag, ViewKind::OverloadDisplay, {174, 38, 179, 40}},
      {kOverloadLightTag, ViewKind::OverloadDisplay, {181, 38, 186, 40}},
      {-1, ViewKind::LevelMeter, {174, 40, 179, 232}},
      {-1, ViewKind::LevelMeter, {181, 40, 186, 232}},
      {kOverloadLightTag, ViewKind::OverloadDisplay, {198, 38, 203, 40}},
      {kOverloadLightTag, ViewKind::OverloadDisplay, {205, 38, 210, 40}},
      {-1, ViewKind::LevelMeter, {198, 40, 203, 232}},
      {-1, ViewKind::LevelMeter, {205, 40, 210, 232}},
      {kActionMeterToggle, ViewKind::MovieButton, {208, 32, 232, 232}},
      {kActionMenu, ViewKind::ActionMenu, {173, 252, 213, 268}},
  };
  const EditorLayout& layout = editorLayout();
  EXPECT_EQ(layout.width, 496);
  EXPECT_EQ(layout.height, 312);
  // ASSERT stops the test on a count mismatch, so the loop never indexes past either array.
  ASSERT_EQ(layout.views.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ViewSpec& view = layout.views[i];
    EXPECT_EQ(view.tag, expected[i].tag) << i;
    EXPECT_EQ(view.kind, expected[i].kind) << i;
    EXPECT_EQ(view.rect.left, expected[i].rect.left) << i;
    EXPECT_EQ(view.rect.top, expected[i].rect.top) << i;
    EXPECT_EQ(view.rect.right, expected[i].rect.right) << i;
    EXPECT_EQ(view.rect.bottom, expected[i].rect.bottom) << i;
  }
  // Views 3 and 4 are the InMode and Pan Law switches. They have six and four positions, and each
  // subImageHeight equals its rectangle's height: 272 - 128 = 144 and 128 - 32 = 96.
  EXPECT_EQ(layout.views[3].positions, 6);
  EXPECT_EQ(layout.views[3].subImageHeight, 144);
  EXPECT_EQ(layout.views[4].positions, 4);
  EXPECT_EQ(layout.views[4].subImageHeight, 96);
}

}  // namespace
}  // namespace hv::utility
