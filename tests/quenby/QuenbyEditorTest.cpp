// Quenby's editor: its layout, the five meters with their lights and scale
// images, and through the real entry its window at every scale and a knob
// drag reaching the host.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/quenby/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/quenby/QuenbyRig.h"

namespace hv::quenby {
namespace {

using test::shownValues;
using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

constexpr CPoint kThresholdKnob{144, 64};

TEST(QuenbyEditorTest, FiveMetersAreFedAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.expectWindow(608, 240);
  const auto& meters = rig.editor()->getLevelMeters();
  const auto& reductions = rig.editor()->getReductionMeters();
  const auto& images = rig.editor()->getScaleImages();
  ASSERT_EQ(rig.editor()->getOverloadLights().size(), 4u);
  ASSERT_EQ(meters.size(), 4u);
  ASSERT_EQ(reductions.size(), 1u);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(reductions[0]->getShownValue(), 1.0f);

  // A low tone passes at full level and leaves the mid band's gain alone;
  // each level meter shows its own channel.
  test::expectLevelMetersFollowTheirChannels(rig, kLowHz);
  rig.runBlock(sine(4096, kLowHz, 0.5f));
  rig.idle();
  const std::vector<float> normal = shownValues(meters);
  for (float shown : normal) EXPECT_GT(shown, 0.5f);
  EXPECT_EQ(reductions[0]->getShownValue(), 1.0f);

  // The wide range halves the dark part of every level meter.
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.runBlock(sine(4096, kLowHz, 0.5f));
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  test::expectHalfTheDarkLeds(meters, normal, 1e-3f);

  // A sibilant tone above the threshold: the reduction bar grows down from the top.
  rig.plugin->setParameter(kThresh, 0.5f);
  rig.plugin->setParameter(kAmount, 1.0f);
  rig.runBlock(sine(4096, kMidHz, 0.5f));
  rig.idle();
  EXPECT_LT(reductions[0]->getShownValue(), 0.9f);
  rig.savePicture("quenby-meters");
}

TEST(QuenbyEditorTest, OverloadLightsFollowTheGainedInput) {
  Rig rig;
  rig.plugin->setParameter(kInput, 1.0f);  // +20 dB
  rig.plugin->resume();
  rig.open();
  const auto& lights = rig.editor()->getOverloadLights();
  ASSERT_EQ(lights.size(), 4u);
  rig.runSteady(0.09f, 512);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 0.0f);
  rig.runSteady(0.11f, 512);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 1.0f);
  EXPECT_EQ(lights[1]->getValue(), 1.0f);
}

TEST(QuenbyEditorEntryTest, DragOnTheThresholdAutomatesIt) {
  test::EditorRig<test::HostRig> rig(HV_QUENBY_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  test::expectDragAutomates(rig, kThresholdKnob, 50, kThresh, 0.75f);
  EXPECT_EQ(rig.plugin->parameterDisplay(kThresh), "-20.0 dB");
}

}  // namespace
}  // namespace hv::quenby
