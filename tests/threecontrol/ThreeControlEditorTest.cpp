// The three-control window of the Overdrive, the Trevasse and the Grallow:
// its size and views at a scale, the pop-ups under the knobs, and each
// deliverable's knobs opening at the current values and returning to their
// own defaults on a double-click.
#include "effects/overdrive/Plugin.h"
#include "effects/overdrive/Window.h"
#include "tests/support/EditorRig.h"

namespace hv::test {
namespace {

using Rig = EditorRig<InProcessRig<overdrive::Plugin>, overdrive::Editor>;

TEST(ThreeControlEditor, AtScale125TheWindowAndTheKnobsGrow) {
  Rig rig({.settingsFile = "scalingFactor=1.25\r\n"});
  rig.expectWindow(390, 170);
  EXPECT_EQ(rig.editor()->getControl(1)->getViewSize(), CRect(30, 40, 110, 120));
  EXPECT_EQ(rig.editor()->getControl(2)->getViewSize(), CRect(140, 40, 220, 120));
  EXPECT_EQ(rig.editor()->getControl(0)->getViewSize(), CRect(350, 10, 380, 40));
}

TEST(ThreeControlEditor, PopUpsStandUnderTheirKnobs) {
  Rig rig;
  rig.open();
  EXPECT_EQ(rig.editor()->getDisplay(1)->getViewSize(), CRect(16, 96, 96, 120));
  EXPECT_EQ(rig.editor()->getDisplay(2)->getViewSize(), CRect(104, 96, 184, 120));
}

struct Deliverable {
  const char* path;
  float defaults[3];
  const char* texts[2];  // the knobs' texts at the values set below
};

const Deliverable kDeliverables[] = {
    {HV_OVERDRIVE_PLUGIN, {0.0f, 0.0f, 1.0f}, {"80.0 %", "-20.9 dB"}},
    {HV_TREVASSE_PLUGIN, {0.0f, 0.5f, 1.0f}, {"1281 Hz", "30.0 %"}},
    {HV_GRALLOW_PLUGIN, {0.0f, 0.0f, 0.0f}, {"3 bits", "2321 Hz"}},
};

constexpr CPoint kKnobs[] = {{56, 64}, {144, 64}};

TEST(ThreeControlEditor, KnobsOpenAtTheValuesAndDoubleClickReturnsToEachDefault) {
  for (const Deliverable& d : kDeliverables) {
    EditorRig<HostRig> rig(d.path);
    ASSERT_TRUE(rig.plugin);
    rig.plugin->setParameter(0, 1.0f);
    rig.plugin->setParameter(1, 0.8f);
    rig.plugin->setParameter(2, 0.3f);
    rig.open();
    EXPECT_EQ(rig.width(), 312);
    EXPECT_EQ(rig.height(), 136);
    for (int tag : {1, 2}) EXPECT_EQ(rig.plugin->parameterDisplay(tag), d.texts[tag - 1]) << d.path;
    for (int tag : {1, 2}) {
      const CPoint at = kKnobs[tag - 1];
      rig.doubleClick(static_cast<int>(at.h), static_cast<int>(at.v));
      EXPECT_FLOAT_EQ(rig.plugin->getParameter(tag), d.defaults[tag]) << d.path << " tag " << tag;
    }
    EXPECT_EQ(rig.plugin->getParameter(0), 1.0f);  // Bypass untouched
  }
}

}  // namespace
}  // namespace hv::test
