// Tarvel's editor: the input-mode and polarity switches, the gate range
// pop-up, the five meters, touched knobs switching their section on, and the
// window through the real entry.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/tarvel/Window.h"
#include "effects/tarvel/Plugin.h"
#include "tests/support/EditorRig.h"

namespace hv::tarvel {
namespace {

using test::describe;
using test::Lines;
using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

// Views at scale 1.0 (centres).
constexpr CPoint kGateLowRangeSwitch{24, 400};
constexpr CPoint kHFQKnob{352, 108};
constexpr CPoint kInvertLeftSwitch{614, 308};
constexpr CPoint kInvertRightSwitch{614, 332};
constexpr int kInModeLeft = 602, kInModeTop = 392;  // 24 pixels per position

TEST(TarvelEditorTest, InputModeSwitchPositionsAndPolaritySwitches) {
  Rig rig;
  rig.open();
  const struct {
    int position;
    float value;
    const char* text;
  } cases[] = {{2, 0.5f, "L Only"}, {4, 1.0f, "Mono Mix"}, {1, 0.25f, "Swap L/R"},
               {3, 0.75f, "R Only"}, {0, 0.0f, "Normal"}};
  for (const auto& c : cases) {
    rig.click(kInModeLeft + 12, kInModeTop + c.position * 24 + 12);
    EXPECT_EQ(rig.plugin->getParameter(kInMode), c.value) << c.position;
    char text[kVstMaxParamStrLen + 1] = {};
    rig.plugin->getParameterDisplay(kInMode, text);
    EXPECT_STREQ(text, c.text);
  }
  rig.click(kInvertLeftSwitch.h, kInvertLeftSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(kInvertL), 1.0f);
  EXPECT_EQ(rig.plugin->getParameter(kInvertR), 0.0f);
  rig.click(kInvertRightSwitch.h, kInvertRightSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(kInvertR), 1.0f);
  // None of them switched a section on.
  for (int section : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn}) EXPECT_EQ(rig.plugin->getParameter(section), 0.0f);
}

TEST(TarvelEditorTest, GateThresholdPopUpFollowsTheLowRangeSwitch) {
  Rig rig;
  test::expectThresholdPopUpFollowsTheLowRange(rig, kGTThresh, kGTLoThr, kGateLowRangeSwitch);
}

TEST(TarvelEditorTest, FiveMetersAreFed) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.open();
  ASSERT_EQ(rig.editor()->getOverloadLights().size(), 4u);
  ASSERT_EQ(rig.editor()->getLevelMeters().size(), 4u);
  ASSERT_EQ(rig.editor()->getScaleImages().size(), 2u);
  const auto& reductions = rig.editor()->getReductionMeters();
  ASSERT_EQ(reductions.size(), 1u);

  test::expectLevelMetersFollowTheirChannels(rig);
  EXPECT_EQ(reductions[0]->getShownValue(), 1.0f);  // compressor off: no reduction

  rig.plugin->setParameter(kCompOn, 1.0f);
  rig.plugin->setParameter(kCPThresh, 0.3f);
  rig.plugin->setParameter(kCPRatio, 0.8f);
  rig.runSteady(0.9f, 4096);
  rig.idle();
  EXPECT_LT(reductions[0]->getShownValue(), 0.95f);

  // Overload lights need more than full scale, on input and output alike.
  rig.plugin->setParameter(kCompOn, 0.0f);
  rig.runSteady(1.05f);
  rig.idle();
  for (auto* light : rig.editor()->getOverloadLights()) EXPECT_EQ(light->getValue(), 1.0f);
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.idle();
  for (auto* image : rig.editor()->getScaleImages()) EXPECT_EQ(image->getValue(), 1.0f);
  rig.savePicture("tarvel-meters");
}

TEST(TarvelEditorTest, TouchingHFQSwitchesTheEqualiserOnWithoutAutomation) {
  Rig rig;
  rig.open();
  rig.move(kHFQKnob.h, kHFQKnob.v);
  rig.press(kHFQKnob.h, kHFQKnob.v);
  EXPECT_EQ(rig.plugin->getParameter(kEQOn), 1.0f);
  rig.release(kHFQKnob.h, kHFQKnob.v);
  rig.idle();
  EXPECT_EQ(rig.editor()->getControl(kEQOn)->getValue(), 1.0f);
  EXPECT_EQ(describe(rig.automation()), (Lines{"begin 35", "end 35"}));
  EXPECT_FALSE(rig.context().recordsOf(audioMasterUpdateDisplay).empty());
}

// Through the real entry: the embedded skins draw at the smallest and
// largest scale, and a drag reaches the host.
TEST(TarvelEditorEntryTest, OpensWithItsSkinDrawnAndAutomates) {
  test::expectOpensAtScales(HV_TARVEL_PLUGIN, HV_TARVEL_SKINS, 704, 576, {"1", "1.5", "2"});
  test::EditorRig<test::HostRig> rig(HV_TARVEL_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  test::expectDragAutomates(rig, kHFQKnob, -50, kHFQ, 0.25f);
  EXPECT_EQ(rig.plugin->getParameter(kEQOn), 1.0f);
}

}  // namespace
}  // namespace hv::tarvel
