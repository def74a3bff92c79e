// The Gate's and the Expander's editor: windows and skins through the real
// entries, the Thresh pop-up's range following LoThresh, and the four meters
// with their scale images.
#include "CSwitches.h"
#include "editor/Meters.h"
#include "effects/gate/Window.h"
#include "effects/gate/Plugin.h"
#include "tests/support/EditorRig.h"

namespace hv::gate {
namespace {

using Rig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

constexpr CPoint kThreshKnob{144, 64};
constexpr CPoint kLowRangeSwitch{100, 76};

TEST(GateEditorTest, ThreshPopUpFollowsLoThresh) {
  Rig rig;
  test::expectThresholdPopUpFollowsTheLowRange(rig, kThresh, kLoThresh, kLowRangeSwitch);
}

TEST(GateEditorTest, FourMetersAndTheScaleImagesFollowLoMeter) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->setParameter(kLoMeter, 1.0f);
  rig.plugin->setParameter(kListen, 1.0f);  // the output is the key: every meter moves
  rig.plugin->resume();
  rig.open();
  EXPECT_EQ(rig.editor()->getOverloadLights().size(), 4u);
  EXPECT_TRUE(rig.editor()->getReductionMeters().empty());
  const auto& images = rig.editor()->getScaleImages();
  ASSERT_EQ(images.size(), 2u);
  for (auto* image : images) EXPECT_EQ(image->getValue(), 1.0f);
  rig.plugin->setParameter(kLoMeter, 0.0f);
  rig.runSteady(0.5f, 512);
  rig.idle();
  for (auto* image : images) EXPECT_EQ(image->getValue(), 0.0f);
  const auto& meters = rig.editor()->getLevelMeters();
  ASSERT_EQ(meters.size(), 4u);
  for (auto* meter : meters) EXPECT_GT(meter->getShownValue(), 0.5f);
  rig.savePicture("gate-meters");
}

// An open gate passes different levels left and right: each level meter
// shows its own channel.
TEST(GateEditorTest, LevelMetersFollowTheirChannels) {
  Rig rig;
  rig.plugin->setSampleRate(44100.0f);
  rig.plugin->resume();
  rig.open();
  test::expectLevelMetersFollowTheirChannels(rig);
}

TEST(GateEditorEntryTest, DragOnThreshAutomatesIt) {
  for (const char* path : {HV_GATE_PLUGIN, HV_EXPANDER_PLUGIN}) {
    test::EditorRig<test::HostRig> rig(path);
    ASSERT_TRUE(rig.plugin);
    rig.open();
    SCOPED_TRACE(path);
    test::expectDragAutomates(rig, kThreshKnob, -50, kThresh, 0.25f);
  }
}

}  // namespace
}  // namespace hv::gate
