// The Limiter's editor: its window at every scale, the meter block where the
// layout puts it, the five meters with their lights and scale images, and a
// knob drag reaching the host.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/limiter/Window.h"
#include "effects/limiter/Plugin.h"
#include "tests/support/EditorRig.h"

// In the effect's namespace, so that its parameter names are the ones meant.
namespace hv::limiter {
namespace {

using test::shownValues;
using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

constexpr CPoint kThresholdKnob{144, 64};
constexpr CPoint kInputScaleImage{228, 116};

// The meters, lights and scale images stand where the window's design puts
// them, in creation order.
TEST(LimiterEditorTest, MeterBlockStandsBetweenTheKnobsAndTheBypass) {
  const struct {
    ViewKind kind;
    LayoutRect rect;
  } expected[] = {
      {ViewKind::MovieButton, {216, 16, 240, 216}},     {ViewKind::OverloadDisplay, {238, 22, 243, 24}},
      {ViewKind::OverloadDisplay, {245, 22, 250, 24}},  {ViewKind::LevelMeter, {238, 24, 243, 216}},
      {ViewKind::LevelMeter, {245, 24, 250, 216}},      {ViewKind::GRMeter, {253, 24, 259, 216}},
      {ViewKind::OverloadDisplay, {262, 22, 267, 24}},  {ViewKind::OverloadDisplay, {269, 22, 274, 24}},
      {ViewKind::LevelMeter, {262, 24, 267, 216}},      {ViewKind::LevelMeter, {269, 24, 274, 216}},
      {ViewKind::MovieButton, {272, 16, 296, 216}},
  };
  const EditorLayout& layout = editorLayout();
  EXPECT_EQ(layout.width, 416);
  EXPECT_EQ(layout.height, 240);
  ASSERT_EQ(layout.views.size(), 5u + std::size(expected) + 1u);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ViewSpec& row = layout.views[5 + i];
    EXPECT_EQ(row.kind, expected[i].kind) << i;
    EXPECT_EQ(row.rect.left, expected[i].rect.left) << i;
    EXPECT_EQ(row.rect.top, expected[i].rect.top) << i;
    EXPECT_EQ(row.rect.right, expected[i].rect.right) << i;
    EXPECT_EQ(row.rect.bottom, expected[i].rect.bottom) << i;
  }
  // The reduction meter's on image is the dark one.
  EXPECT_STREQ(layout.views[10].skin, "MeterGROff");
  EXPECT_STREQ(layout.views[10].skin2, "MeterGROn");
  EXPECT_EQ(layout.views.back().kind, ViewKind::ActionMenu);
}

TEST(LimiterEditorTest, FiveMetersAreFedAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.open();
  const auto& images = rig.editor()->getScaleImages();
  const auto& meters = rig.editor()->getLevelMeters();
  const auto& lights = rig.editor()->getOverloadLights();
  ASSERT_EQ(images.size(), 2u);
  ASSERT_EQ(meters.size(), 4u);
  ASSERT_EQ(lights.size(), 4u);
  ASSERT_EQ(rig.editor()->getReductionMeters().size(), 1u);
  GRMeter* reduction = rig.editor()->getReductionMeters()[0];

  // Quiet: no reduction; each level meter shows its own channel.
  test::expectLevelMetersFollowTheirChannels(rig);
  EXPECT_EQ(reduction->getShownValue(), 1.0f);
  rig.runSteady(0.5f, 512);
  rig.idle();
  const std::vector<float> normal = shownValues(meters);
  for (float shown : normal) EXPECT_GT(shown, 0.5f);

  // The 2 dB scale: half as many dark LEDs.
  rig.click(kInputScaleImage.h, kInputScaleImage.v);
  EXPECT_EQ(rig.plugin->getParameter(kLoMeter), 1.0f);
  rig.runSteady(0.5f, 512);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  test::expectHalfTheDarkLeds(meters, normal);

  // Over full scale at the input: its lights; the limiter holds the output
  // at the ceiling, so the output lights stay dark, and the reduction bar grows.
  rig.runSteady(4.0f, 4096);  // 12 dB of reduction
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 1.0f);
  EXPECT_EQ(lights[1]->getValue(), 1.0f);
  EXPECT_EQ(lights[2]->getValue(), 0.0f);
  EXPECT_EQ(lights[3]->getValue(), 0.0f);
  EXPECT_LT(reduction->getShownValue(), 0.95f);
  rig.savePicture("limiter-meters");
}

TEST(LimiterEditorTest, AtScale150TheWindowAndTheBypassSwitchGrowByHalf) {
  Rig rig({.settingsFile = "scalingFactor=1.5\r\n"});
  rig.expectWindow(624, 360);
  EXPECT_EQ(rig.editor()->getControl(kBypass)->getViewSize(), CRect(576, 12, 612, 48));
}

TEST(LimiterEditorEntryTest, DragOnTheThresholdAutomatesIt) {
  test::EditorRig<test::HostRig> rig(HV_LIMITER_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  test::expectDragAutomates(rig, kThresholdKnob, 50, kThresh, 0.75f);
  EXPECT_EQ(rig.plugin->parameterDisplay(kThresh), "-10.0 dB");
}

}  // namespace
}  // namespace hv::limiter
