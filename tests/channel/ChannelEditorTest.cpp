// Channel's editor: its window at every scale, the gate range pop-up, the six
// meters with their lights and scale images, and touched knobs switching
// their section on without automation.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "editor/ParamDisplay.h"
#include "effects/channel/Editor.h"
#include "effects/channel/Plugin.h"
#include "tests/editor/Automation.h"
#include "tests/editor/EditorRig.h"

// In the effect's namespace, so that its parameter names are the ones meant.
namespace hv::channel {
namespace {

using test::describe;
using test::EntryRig;
using test::Lines;
using Rig = test::InProcessRig<Plugin, Editor>;

// Views at scale 1.0 (centres).
constexpr CPoint kGateThreshold{56, 64};
constexpr CPoint kGateLowRangeSwitch{24, 400};
constexpr CPoint kLimiterThreshold{648, 328};
constexpr CPoint kInputKnob{536, 196};
constexpr CPoint kOutputKnob{648, 196};
constexpr int kSectionSwitches[] = {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn};

std::string popupText(Rig& rig, int tag) {
  char text[CParamDisplay::kTextCapacity];
  rig.editor()->getDisplay(tag)->getDisplayText(text);
  return text;
}

TEST(ChannelEditorTest, GateThresholdPopUpFollowsTheLowRangeSwitch) {
  Rig rig;
  rig.plugin->setParameter(kGTLoThr, 1.0f);
  rig.plugin->setParameter(kGTThresh, 0.0f);
  rig.open();
  EXPECT_EQ(popupText(rig, kGTThresh), "-80.0 dB");
  rig.click(kGateLowRangeSwitch.h, kGateLowRangeSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(kGTLoThr), 0.0f);
  rig.idle();
  EXPECT_EQ(popupText(rig, kGTThresh), "-40.0 dB");
  EXPECT_FALSE(rig.editor()->isGateLowRange());
  // The host's automation and a preset's refresh keep it too.
  rig.plugin->setParameter(kGTLoThr, 0.6f);
  rig.idle();
  EXPECT_EQ(popupText(rig, kGTThresh), "-80.0 dB");
}

TEST(ChannelEditorTest, OverloadLightsNeedMoreThanFullScale) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();  // the input gain takes its value at once
  rig.open();
  const auto& lights = rig.editor()->getOverloadLights();
  ASSERT_EQ(lights.size(), 4u);
  rig.process(1.0f);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 0.0f);
  EXPECT_EQ(lights[1]->getValue(), 0.0f);
  rig.process(1.05f);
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
  for (auto* image : images) EXPECT_EQ(image->getValue(), 0.4f);  // the stored value until the first idle
  rig.plugin->setParameter(kLoMeter, 0.0f);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 0.0f);

  // The same signal on the 1 dB scale and then on the 2 dB scale: half as
  // many dark LEDs, on the input and (after the look-ahead) the output meters.
  const auto& meters = rig.editor()->getLevelMeters();
  ASSERT_EQ(meters.size(), 4u);
  ASSERT_EQ(rig.editor()->getReductionMeters().size(), 2u);
  rig.process(0.5f, 512);
  rig.idle();
  std::vector<float> normal;
  for (auto* meter : meters) normal.push_back(meter->getShownValue());
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.process(0.5f, 512);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  for (size_t i = 0; i < meters.size(); ++i) {
    EXPECT_GT(normal[i], 0.5f) << i;
    EXPECT_NEAR(1.0f - meters[i]->getShownValue(), (1.0f - normal[i]) * 0.5f, 1e-5f) << i;
  }
  // Gate, compressor and limiter are off: no gain reduction.
  for (auto* meter : rig.editor()->getReductionMeters()) EXPECT_EQ(meter->getShownValue(), 1.0f);

  // Compressor and limiter at work: both bars grow down from the top.
  for (int section : {kCompOn, kLimitOn}) rig.plugin->setParameter(section, 1.0f);
  rig.plugin->setParameter(kCPThresh, 0.3f);
  rig.plugin->setParameter(kCPRatio, 0.8f);
  rig.plugin->setParameter(kLMThresh, 0.5f);
  rig.process(0.9f, 4096);
  rig.idle();
  for (auto* meter : rig.editor()->getReductionMeters()) EXPECT_LT(meter->getShownValue(), 0.95f);
  rig.savePicture("channel-meters");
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
  EXPECT_FALSE(rig.context.recordsOf(audioMasterUpdateDisplay).empty());

  for (const CPoint& gain : {kInputKnob, kOutputKnob}) rig.wheel(gain.h, gain.v, 1);
  for (int section : kSectionSwitches)
    EXPECT_EQ(rig.plugin->getParameter(section), section == kLimitOn ? 1.0f : 0.0f) << section;
}

TEST(ChannelEditorTest, AtScale150TheWindowAndTheBypassSwitchGrowByHalf) {
  Rig rig("scalingFactor=1.5\r\n");
  ERect* rect = nullptr;
  ASSERT_EQ(rig.dispatch(effEditGetRect, 0, 0, &rect), 1);
  EXPECT_EQ(rect->right, 1056);
  EXPECT_EQ(rect->bottom, 864);
  rig.open();
  EXPECT_EQ(rig.width(), 1056);
  EXPECT_EQ(rig.height(), 864);
  EXPECT_EQ(rig.editor()->getControl(kBypass)->getViewSize(), CRect(36, 798, 72, 834));
}

// Through the real entry: the deliverable's embedded skins draw at every
// scale the settings allow, and a drag reaches the host.
TEST(ChannelEditorEntryTest, OpensAtEveryScaleWithItsSkinDrawn) {
  for (const char* scale : {"1", "1.125", "1.25", "1.375", "1.5", "1.625", "1.75", "1.875", "2"}) {
    EntryRig rig(HV_CHANNEL_PLUGIN, std::string("scalingFactor=") + scale + "\r\n");
    ASSERT_TRUE(rig.plugin);
    rig.open();
    const float s = std::stof(scale);
    EXPECT_EQ(rig.width(), static_cast<int>(704.0f * s)) << scale;
    EXPECT_EQ(rig.height(), static_cast<int>(576.0f * s)) << scale;
    // The background is drawn: the panel is neither empty nor one colour.
    const std::vector<uint32_t> picture = rig.picture();
    size_t differing = 0;
    for (uint32_t pixel : picture) differing += pixel != picture[0] ? 1 : 0;
    EXPECT_GT(differing, picture.size() / 2) << scale;
  }
}

TEST(ChannelEditorEntryTest, DragOnTheGateThresholdAutomatesItAndLightsTheGate) {
  EntryRig rig(HV_CHANNEL_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  const std::vector<uint32_t> gateOff = rig.area({8, 8, 32, 32});
  rig.drag(kGateThreshold.h, kGateThreshold.v, 0, -50);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(kGTThresh), 0.25f);
  EXPECT_EQ(rig.plugin->getParameter(kGateOn), 1.0f);
  EXPECT_EQ(describe(rig.automation()), (Lines{"begin 20", "set 20 0.2500", "end 20"}));
  rig.idle();
  EXPECT_NE(rig.area({8, 8, 32, 32}), gateOff);
}

}  // namespace
}  // namespace hv::channel
