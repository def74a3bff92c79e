// Channel's editor: its window at every scale, the gate range pop-up, the six
// meters with their lights and scale images, and touched knobs switching
// their section on without automation.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/channel/Window.h"
#include "effects/channel/Plugin.h"
#include "tests/support/EditorRig.h"

// In the effect's namespace, so that its parameter names are the ones meant.
namespace hv::channel {
namespace {

using test::describe;
using test::Lines;
using test::shownValues;
using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

// Views at scale 1.0 (centres).
constexpr CPoint kGateThreshold{56, 64};
constexpr CPoint kGateLowRangeSwitch{24, 400};
constexpr CPoint kLimiterThreshold{648, 328};
constexpr CPoint kInputKnob{536, 196};
constexpr CPoint kOutputKnob{648, 196};
constexpr int kSectionSwitches[] = {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn};

// Host values between a switch's positions: the switch stands where the
// strip processes, as the text the host shows says (the order at 0.3 runs
// G-C-E; Bypass at 0.3 or -0.5 fades, and reads "true" only above 0).
TEST(ChannelEditorTest, SwitchesStandWhereTheStripProcesses) {
  const struct {
    int index;
    float stored;
    float shown;
    const char* text;
  } cases[] = {
      {kGCEOrder, 0.3f, 0.0f, "G-C-E"}, {kGCEOrder, 0.34f, 0.5f, "G-E-C"}, {kGCEOrder, 0.65f, 0.5f, "G-E-C"},
      {kGCEOrder, 0.7f, 1.0f, "E-G-C"}, {kBypass, 0.3f, 1.0f, "true"},    {kBypass, -0.5f, 1.0f, "false"},
      {kGateOn, 0.3f, 1.0f, "true"},    {kGateOn, -0.5f, 0.0f, "false"},  {kHFPkOn, 0.01f, 1.0f, "true"},
  };
  Rig rig;
  rig.open();
  for (const auto& c : cases) {
    rig.plugin->setParameter(c.index, c.stored);
    rig.idle();
    EXPECT_EQ(rig.editor()->getControl(c.index)->getValue(), c.shown) << c.index << " at " << c.stored;
    char text[16] = {};
    rig.plugin->getParameterDisplay(c.index, text);
    EXPECT_STREQ(text, c.text) << c.index << " at " << c.stored;
    EXPECT_EQ(rig.plugin->getParameter(c.index), c.stored);
  }
}

TEST(ChannelEditorTest, GateThresholdPopUpFollowsTheLowRangeSwitch) {
  Rig rig;
  test::expectThresholdPopUpFollowsTheLowRange(rig, kGTThresh, kGTLoThr, kGateLowRangeSwitch);
}

TEST(ChannelEditorTest, OverloadLightsNeedMoreThanFullScale) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();  // the input gain takes its value at once
  rig.open();
  const auto& lights = rig.editor()->getOverloadLights();
  ASSERT_EQ(lights.size(), 4u);
  rig.runSteady(1.0f);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 0.0f);
  EXPECT_EQ(lights[1]->getValue(), 0.0f);
  rig.runSteady(1.05f);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 1.0f);
  EXPECT_EQ(lights[1]->getValue(), 1.0f);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 0.0f);
}

TEST(ChannelEditorTest, SixMetersAreFedAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->setParameter(kLoMeter, 0.4f);
  rig.plugin->resume();
  rig.open(false);
  const auto& images = rig.editor()->getScaleImages();
  ASSERT_EQ(images.size(), 2u);
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);  // 0.4 is the wide range from the start
  rig.plugin->setParameter(kLoMeter, 0.0f);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 0.0f);

  // The same signal on the 1 dB scale and then on the 2 dB scale: half as
  // many dark LEDs, on the input and (after the look-ahead) the output meters.
  const auto& meters = rig.editor()->getLevelMeters();
  ASSERT_EQ(meters.size(), 4u);
  ASSERT_EQ(rig.editor()->getReductionMeters().size(), 2u);
  rig.runSteady(0.5f, 512);
  rig.idle();
  const std::vector<float> normal = shownValues(meters);
  for (float shown : normal) EXPECT_GT(shown, 0.5f);
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.runSteady(0.5f, 512);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  test::expectHalfTheDarkLeds(meters, normal);
  // Gate, compressor and limiter are off: no gain reduction.
  for (auto* meter : rig.editor()->getReductionMeters()) EXPECT_EQ(meter->getShownValue(), 1.0f);

  // Each reduction source on its own meter: the compressor's first, then
  // the limiter's.
  const auto& reductions = rig.editor()->getReductionMeters();
  rig.plugin->setParameter(kCompOn, 1.0f);
  rig.plugin->setParameter(kCPThresh, 0.3f);
  rig.plugin->setParameter(kCPRatio, 0.8f);
  rig.runSteady(0.9f, 4096);
  rig.idle();
  EXPECT_LT(reductions[0]->getValue(), 0.95f);
  EXPECT_EQ(reductions[1]->getValue(), 1.0f);
  rig.plugin->setParameter(kCompOn, 0.0f);
  rig.plugin->setParameter(kLimitOn, 1.0f);
  rig.plugin->setParameter(kLMThresh, 0.5f);
  rig.runSteady(0.9f, 4096);
  rig.idle();
  EXPECT_EQ(reductions[0]->getValue(), 1.0f);
  EXPECT_LT(reductions[1]->getValue(), 0.95f);
  rig.savePicture("channel-meters");
}

// Different levels left and right: each level meter shows its own channel.
TEST(ChannelEditorTest, LevelMetersFollowTheirChannels) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.open();
  test::expectLevelMetersFollowTheirChannels(rig);
}

TEST(ChannelEditorTest, TouchingAKnobSwitchesItsSectionOnWithoutAutomation) {
  Rig rig;
  rig.open();
  ASSERT_EQ(rig.plugin->getParameter(kLimitOn), 0.0f);
  const std::vector<uint32_t> switchOff = rig.area({600, 272, 624, 296});
  rig.move(kLimiterThreshold.h, kLimiterThreshold.v);
  rig.press(kLimiterThreshold.h, kLimiterThreshold.v);
  EXPECT_EQ(rig.plugin->getParameter(kLimitOn), 1.0f);
  rig.release(kLimiterThreshold.h, kLimiterThreshold.v);
  rig.idle();
  EXPECT_EQ(rig.editor()->getControl(kLimitOn)->getValue(), 1.0f);
  EXPECT_NE(rig.area({600, 272, 624, 296}), switchOff);
  EXPECT_EQ(describe(rig.automation()), (Lines{"begin 33", "end 33"}));
  EXPECT_FALSE(rig.context().recordsOf(audioMasterUpdateDisplay).empty());

  for (const CPoint& gain : {kInputKnob, kOutputKnob}) rig.wheel(gain.h, gain.v, 1);
  for (int section : kSectionSwitches)
    EXPECT_EQ(rig.plugin->getParameter(section), section == kLimitOn ? 1.0f : 0.0f) << section;
}

TEST(ChannelEditorTest, AtScale150TheWindowAndTheBypassSwitchGrowByHalf) {
  Rig rig({.settingsFile = "scalingFactor=1.5\r\n"});
  rig.expectWindow(1056, 864);
  EXPECT_EQ(rig.editor()->getControl(kBypass)->getViewSize(), CRect(36, 798, 72, 834));
}

TEST(ChannelEditorEntryTest, DragOnTheGateThresholdAutomatesItAndLightsTheGate) {
  test::EditorRig<test::HostRig> rig(HV_CHANNEL_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  const std::vector<uint32_t> gateOff = rig.area({8, 8, 32, 32});
  test::expectDragAutomates(rig, kGateThreshold, -50, kGTThresh, 0.25f);
  EXPECT_EQ(rig.plugin->getParameter(kGateOn), 1.0f);
  rig.idle();
  EXPECT_NE(rig.area({8, 8, 32, 32}), gateOff);
}

}  // namespace
}  // namespace hv::channel
