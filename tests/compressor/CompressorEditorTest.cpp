// The Compressor's editor: its window and controls, the five meters with
// their lights and scale images, and switches and knobs reaching the host.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/compressor/Plugin.h"
#include "effects/compressor/Window.h"
#include "tests/support/EditorRig.h"

// In the effect's namespace, so that its parameter names are the ones meant.
namespace hv::compressor {
namespace {

using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

// Views at scale 1.0 (centres).
constexpr CPoint kListenSwitch{36, 164};
constexpr CPoint kThresholdKnob{144, 64};

// A sine on the main pair and another on the side-chain, in blocks of 512.
void processSines(Rig& rig, float amplitude, float keyAmplitude, size_t frames = 8192) {
  rig.run(test::sine(frames, 1000.0f, amplitude), {}, test::sine(frames, 300.0f, keyAmplitude));
}

TEST(CompressorEditorTest, WindowAndControlsFollowTheLayout) {
  Rig rig;
  rig.expectWindow(712, 240);
  for (int index = kBypass; index < kLoMeter; ++index)
    EXPECT_NE(rig.editor()->getControl(index), nullptr) << index;
  EXPECT_EQ(rig.editor()->getControl(kLoMeter), nullptr);
  EXPECT_EQ(rig.editor()->getControl(kBypass)->getViewSize(), CRect(680, 8, 704, 32));
  EXPECT_EQ(rig.editor()->getControl(kMix)->getViewSize(), CRect(512, 136, 576, 200));
  EXPECT_EQ(rig.editor()->getOverloadLights().size(), 4u);
  EXPECT_EQ(rig.editor()->getLevelMeters().size(), 4u);
  EXPECT_EQ(rig.editor()->getReductionMeters().size(), 1u);
  EXPECT_EQ(rig.editor()->getScaleImages().size(), 2u);
}

TEST(CompressorEditorTest, FiveMetersAreFedAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.plugin->resume();
  rig.open();
  for (auto* image : rig.editor()->getScaleImages()) EXPECT_EQ(image->getValue(), 1.0f);
  rig.plugin->setParameter(kLoMeter, 0.0f);
  rig.idle();
  for (auto* image : rig.editor()->getScaleImages()) EXPECT_EQ(image->getValue(), 0.0f);

  // Uncompressed: no reduction, each level meter on its own channel.
  GRMeter* reduction = rig.editor()->getReductionMeters()[0];
  test::expectLevelMetersFollowTheirChannels(rig);
  EXPECT_EQ(reduction->getShownValue(), 1.0f);

  // An input over full scale lights the input lights; the clip keeps the
  // output at +3 dB, which lights the output lights too.
  rig.plugin->setParameter(kInput, 1.0f);
  processSines(rig, 0.5f, 0.0f, 1024);
  rig.idle();
  const auto& lights = rig.editor()->getOverloadLights();
  EXPECT_EQ(lights[0]->getValue(), 1.0f);
  EXPECT_EQ(lights[1]->getValue(), 1.0f);
  EXPECT_EQ(lights[2]->getValue(), 1.0f);
}

TEST(CompressorEditorTest, ALoudSideChainShowsReductionAndLowerOutputMeters) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->setParameter(kExternal, 1.0f);
  rig.plugin->setParameter(kThresh, 0.25f);
  rig.plugin->setParameter(kRatio, 1.0f);
  rig.plugin->resume();
  rig.open();
  processSines(rig, 0.5f, 1.0f);
  rig.idle();
  const auto& meters = rig.editor()->getLevelMeters();
  EXPECT_LT(rig.editor()->getReductionMeters()[0]->getShownValue(), 0.9f);
  EXPECT_LT(meters[2]->getShownValue(), meters[0]->getShownValue());
  EXPECT_LT(meters[3]->getShownValue(), meters[1]->getShownValue());
  rig.savePicture("compressor-meters");
}

TEST(CompressorEditorEntryTest, ClicksAndDragsReachTheHost) {
  test::EditorRig<test::HostRig> rig(HV_COMPRESSOR_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  const std::vector<uint32_t> listenOff = rig.area({24, 152, 48, 176});
  rig.click(kListenSwitch.h, kListenSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(kListen), 1.0f);
  rig.idle();
  EXPECT_NE(rig.area({24, 152, 48, 176}), listenOff);
  rig.plugin->context().clearRecords();
  test::expectDragAutomates(rig, kThresholdKnob, 50, kThresh, 0.75f);
  EXPECT_EQ(rig.plugin->parameterDisplay(kThresh), "-10.0 dB");
}

}  // namespace
}  // namespace hv::compressor
