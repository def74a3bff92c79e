// Quenby's editor: its layout, the five meters with their lights and scale
// images, and through the real entry its window at every scale and a knob
// drag reaching the host.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/quenby/Editor.h"
#include "tests/editor/Automation.h"
#include "tests/editor/EditorRig.h"
#include "tests/quenby/QuenbyRig.h"

namespace hv::quenby {
namespace {

using test::describe;
using test::EntryRig;
using test::Lines;
using Rig = test::InProcessRig<Plugin, Editor>;

constexpr CPoint kThresholdKnob{144, 64};

void processSine(Rig& rig, float hz, float amplitude, int frames) {
  std::vector<float> in = sine(static_cast<size_t>(frames), hz, amplitude);
  std::vector<float> outLeft(in.size()), outRight(in.size());
  float* inputs[] = {in.data(), in.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  rig.plugin->processReplacing(inputs, outputs, frames);
}

TEST(QuenbyEditorTest, FiveMetersAreFedAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.open();
  const auto& meters = rig.editor()->getLevelMeters();
  const auto& reductions = rig.editor()->getReductionMeters();
  const auto& images = rig.editor()->getScaleImages();
  ASSERT_EQ(rig.editor()->getOverloadLights().size(), 4u);
  ASSERT_EQ(meters.size(), 4u);
  ASSERT_EQ(reductions.size(), 1u);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(reductions[0]->getShownValue(), 1.0f);

  // A low tone passes at full level and leaves the mid band's gain alone.
  processSine(rig, kLowHz, 0.5f, 4096);
  rig.idle();
  std::vector<float> normal;
  for (auto* meter : meters) normal.push_back(meter->getShownValue());
  for (float shown : normal) EXPECT_GT(shown, 0.5f);
  EXPECT_EQ(reductions[0]->getShownValue(), 1.0f);

  // The wide range halves the dark part of every level meter.
  rig.plugin->setParameter(kLoMeter, 1.0f);
  processSine(rig, kLowHz, 0.5f, 4096);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  for (size_t i = 0; i < meters.size(); ++i)
    EXPECT_NEAR(1.0f - meters[i]->getShownValue(), (1.0f - normal[i]) * 0.5f, 1e-3f) << i;

  // A sibilant tone above the threshold: the reduction bar grows down from the top.
  rig.plugin->setParameter(kThresh, 0.5f);
  rig.plugin->setParameter(kAmount, 1.0f);
  processSine(rig, kMidHz, 0.5f, 4096);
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
  rig.process(0.09f, 512);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 0.0f);
  rig.process(0.11f, 512);
  rig.idle();
  EXPECT_EQ(lights[0]->getValue(), 1.0f);
  EXPECT_EQ(lights[1]->getValue(), 1.0f);
}

TEST(QuenbyEditorEntryTest, OpensAtEveryScaleWithItsSkinDrawn) {
  for (const char* scale : {"1", "1.25", "1.5", "1.875", "2"}) {
    EntryRig rig(HV_QUENBY_PLUGIN, std::string("scalingFactor=") + scale + "\r\n");
    ASSERT_TRUE(rig.plugin);
    rig.open();
    const float s = std::stof(scale);
    EXPECT_EQ(rig.width(), static_cast<int>(608.0f * s)) << scale;
    EXPECT_EQ(rig.height(), static_cast<int>(240.0f * s)) << scale;
    const std::vector<uint32_t> picture = rig.picture();
    size_t differing = 0;
    for (uint32_t pixel : picture) differing += pixel != picture[0] ? 1 : 0;
    EXPECT_GT(differing, picture.size() / 2) << scale;
  }
}

TEST(QuenbyEditorEntryTest, DragOnTheThresholdAutomatesIt) {
  EntryRig rig(HV_QUENBY_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  rig.drag(kThresholdKnob.h, kThresholdKnob.v, 0, 50);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(kThresh), 0.75f);
  EXPECT_EQ(describe(rig.automation()), (Lines{"begin 5", "set 5 0.7500", "end 5"}));
  EXPECT_EQ(rig.plugin->parameterDisplay(kThresh), "-20.0 dB");
}

}  // namespace
}  // namespace hv::quenby
