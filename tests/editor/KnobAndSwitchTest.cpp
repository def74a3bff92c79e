// Knobs, their value pop-ups and the switches of the test deliverable,
// through its real entry: every gesture must reach the host as automation
// between begin-edit and end-edit, and pop-ups appear and vanish at idle.
#include "tests/support/Automation.h"
#include "tests/support/EditorRig.h"

namespace hv::test {
namespace {

// The test deliverable's views at scale 1.0.
constexpr CPoint kGainKnob{56, 64};        // tag 1, (24, 32, 88, 96), default 0.5
constexpr CPoint kKeyMixKnob{136, 64};     // tag 2, (104, 32, 168, 96), default 0
constexpr CRect kGainPopup{16, 96, 96, 120};
constexpr CRect kKeyMixPopup{96, 96, 176, 120};
constexpr CPoint kBypassSwitch{36, 176};
constexpr CPoint kClearArea{230, 200};     // panel, no view
constexpr uint32_t kPopupBack = 0x404040;

class KnobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.plugin);
    rig.open();
    gainPopupHidden = rig.area(kGainPopup);
  }
  // Inside the pop-up's frame, where no text is drawn.
  bool shown(const CRect& popup) const { return rig.pixel(popup.left + 3, popup.top + 3) == kPopupBack; }
  Lines automation() const { return describe(rig.automation()); }

  EditorRig<HostRig> rig{HV_TEST_PLUGIN};
  std::vector<uint32_t> gainPopupHidden;
};

TEST_F(KnobTest, DragCoversTheRangeOver200PixelsAndShiftTwentyTimesThat) {
  rig.drag(kGainKnob.h, kGainKnob.v, 0, -40);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(1), 0.7f);
  rig.drag(kGainKnob.h, kGainKnob.v, 30, 0, kHvShift);  // right counts like up
  EXPECT_NEAR(rig.plugin->getParameter(1), 0.7075f, 1e-6f);
  const Lines lines = automation();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "begin 1");
  EXPECT_EQ(lines[1], "set 1 0.7000");
  EXPECT_EQ(lines[2], "end 1");
  EXPECT_EQ(lines.back(), "end 1");
}

TEST_F(KnobTest, PopUpShowsWhilePressedAndHidesAtTheIdleAfterRelease) {
  rig.move(kGainKnob.h, kGainKnob.v);
  rig.press(kGainKnob.h, kGainKnob.v);
  EXPECT_FALSE(shown(kGainPopup));  // nothing is drawn before the idle
  rig.idle();
  EXPECT_TRUE(shown(kGainPopup));
  rig.move(kGainKnob.h, kGainKnob.v - 20, kHvLeftButton);
  rig.idle();
  EXPECT_TRUE(shown(kGainPopup));
  rig.release(kGainKnob.h, kGainKnob.v - 20);
  rig.idle();
  EXPECT_EQ(rig.area(kGainPopup), gainPopupHidden);  // hidden: what lies beneath again
}

TEST_F(KnobTest, PopUpHidesWhenThePointerLeavesEvenWithTheButtonDown) {
  rig.move(kGainKnob.h, kGainKnob.v);
  rig.press(kGainKnob.h, kGainKnob.v);
  rig.idle();
  rig.move(kClearArea.h, kClearArea.v, kHvLeftButton);
  rig.idle();
  EXPECT_EQ(rig.area(kGainPopup), gainPopupHidden);
  rig.release(kClearArea.h, kClearArea.v);
}

TEST_F(KnobTest, WheelMovesByNotchesAndItsPopUpStaysUntilThePointerLeaves) {
  rig.wheel(kGainKnob.h, kGainKnob.v, 2);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(1), 0.55f);
  rig.wheel(kGainKnob.h, kGainKnob.v, -1, kHvShift);
  EXPECT_NEAR(rig.plugin->getParameter(1), 0.5475f, 1e-6f);
  EXPECT_EQ(automation(), (Lines{"begin 1", "set 1 0.5500", "end 1", "begin 1", "set 1 0.5475", "end 1"}));
  rig.idle(3);
  EXPECT_TRUE(shown(kGainPopup));
  rig.move(kClearArea.h, kClearArea.v);
  rig.idle();
  EXPECT_EQ(rig.area(kGainPopup), gainPopupHidden);
}

TEST_F(KnobTest, ArrowKeysStepLikeTheWheelAndShowThePopUp) {
  rig.move(kGainKnob.h, kGainKnob.v);
  EXPECT_EQ(rig.key(VKEY_UP), 1);
  EXPECT_EQ(rig.key(VKEY_LEFT), 1);
  EXPECT_EQ(rig.key(VKEY_RIGHT, 0, MODIFIER_SHIFT), 1);
  EXPECT_NEAR(rig.plugin->getParameter(1), 0.5025f, 1e-6f);
  rig.idle();
  EXPECT_TRUE(shown(kGainPopup));
}

TEST_F(KnobTest, DoubleClickResetsToTheDefaultWithOneChangeThenDragsFromIt) {
  rig.drag(kGainKnob.h, kGainKnob.v, 0, -60);  // 0.8
  rig.plugin->context().clearRecords();
  rig.doubleClick(kGainKnob.h, kGainKnob.v);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(1), 0.5f);
  // The click's drag, the reset, then the drag that the second press starts.
  EXPECT_EQ(automation(), (Lines{"begin 1", "end 1", "begin 1", "set 1 0.5000", "end 1", "begin 1", "end 1"}));

  rig.plugin->context().clearRecords();
  rig.doubleClick(kGainKnob.h, kGainKnob.v);  // already at its default: no change to send
  EXPECT_EQ(automation(), (Lines{"begin 1", "end 1", "begin 1", "end 1", "begin 1", "end 1"}));
}

TEST_F(KnobTest, ControlClickResetsWithoutShowingThePopUp) {
  rig.drag(kGainKnob.h, kGainKnob.v, 0, 40);  // 0.3
  rig.idle();
  rig.plugin->context().clearRecords();
  rig.click(kGainKnob.h, kGainKnob.v, kHvLeftButton | kHvControl);
  rig.idle();
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(1), 0.5f);
  EXPECT_EQ(automation(), (Lines{"begin 1", "set 1 0.5000", "end 1"}));
  EXPECT_FALSE(shown(kGainPopup));
}

TEST_F(KnobTest, OnlyTheActivePopUpIsUpdatedByAnIdle) {
  rig.wheel(kGainKnob.h, kGainKnob.v, 1);
  rig.idle();
  // Leave the first knob and press the second before any idle runs.
  rig.move(kKeyMixKnob.h, kKeyMixKnob.v);
  rig.press(kKeyMixKnob.h, kKeyMixKnob.v);
  rig.idle();
  EXPECT_TRUE(shown(kGainPopup));
  EXPECT_TRUE(shown(kKeyMixPopup));
  rig.release(kKeyMixKnob.h, kKeyMixKnob.v);
  rig.idle();
  EXPECT_TRUE(shown(kGainPopup));  // stays until that knob is touched and left again
  EXPECT_FALSE(shown(kKeyMixPopup));
}

TEST_F(KnobTest, HostAutomationShowsOnTheKnobAtTheNextIdleWithoutEcho) {
  const std::vector<uint32_t> before = rig.area({24, 32, 88, 96});
  rig.plugin->setParameter(1, 0.9f);
  EXPECT_EQ(rig.area({24, 32, 88, 96}), before);  // set, not drawn yet
  rig.idle();
  EXPECT_NE(rig.area({24, 32, 88, 96}), before);
  EXPECT_TRUE(automation().empty());  // a value set by the program never reports
  // The same picture as an editor opened with that value.
  const std::vector<uint32_t> turned = rig.area({24, 32, 88, 96});
  rig.close();
  rig.open();
  EXPECT_EQ(rig.area({24, 32, 88, 96}), turned);
}

TEST(SwitchTest, ClicksToggleAndPickPositions) {
  EditorRig<HostRig> rig(HV_TEST_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  rig.click(kBypassSwitch.h, kBypassSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(0), 1.0f);
  rig.click(kBypassSwitch.h, kBypassSwitch.v);
  EXPECT_EQ(rig.plugin->getParameter(0), 0.0f);
  // The three-way switch (144, 152, 168, 224): position k of 3 gives k / 2.
  rig.click(156, 160);
  EXPECT_EQ(rig.plugin->getParameter(4), 0.0f);
  rig.click(156, 188);
  EXPECT_EQ(rig.plugin->getParameter(4), 0.5f);
  rig.click(156, 220);
  EXPECT_EQ(rig.plugin->getParameter(4), 1.0f);
  EXPECT_EQ(describe(rig.automation()),
            (Lines{"begin 0", "set 0 1.0000", "end 0", "begin 0", "set 0 0.0000", "end 0", "begin 4",
                   "set 4 0.0000", "end 4", "begin 4", "set 4 0.5000", "end 4", "begin 4",
                   "set 4 1.0000", "end 4"}));
}

TEST(SwitchTest, SwitchesStartAtTheStoredValuesAndFollowTheHost) {
  EditorRig<HostRig> rig(HV_TEST_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  const std::vector<uint32_t> off = rig.area({24, 164, 48, 188});
  rig.plugin->setParameter(0, 1.0f);
  rig.idle();
  const std::vector<uint32_t> on = rig.area({24, 164, 48, 188});
  EXPECT_NE(on, off);
  rig.close();
  rig.open();
  EXPECT_EQ(rig.area({24, 164, 48, 188}), on);
  rig.plugin->setParameter(0, 0.0f);
  rig.idle();
  EXPECT_EQ(rig.area({24, 164, 48, 188}), off);
}

}  // namespace
}  // namespace hv::test
