/*
 * Drives a film-strip knob through the offscreen frame with presses, drags, wheel notches and
 * arrow keys, then checks the value it settles at and what the recorder logged. Each test starts
 * from SetUp's knob at 0.5 with a default of 0.25. A linear drag moves the value by the sum of the
 * rightward and upward travel over 200 pixels, or over 4000 with Shift, so 20 pixels up from 0.5
 * gives 0.6. expectEditsPaired checks the shape of the log after a gesture, and exact logs are
 * compared where the order of reports matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CKnob.h"
#include "GuiTestSupport.h"

namespace {

using guitest::FrameFixture;

// A 64 x 64 film-strip knob (tag 3) at (20, 20) in a 200 x 150 frame; centre (52, 52).
class KnobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The strip holds 101 frames of 64 x 64, and the knob is given the same count and frame
    // height, so each frame of the image is one knob position.
    CBitmap* strip = guitest::stripBitmap(101, 64, 64);
    knob = new CAnimKnob(CRect(20, 20, 84, 84), &f.recorder, 3, 101, 64, strip);
    // The knob took its own reference to the strip, so dropping the creator's reference keeps the
    // image alive until the frame deletes the knob.
    strip->forget();
    knob->setValue(0.5f);
    knob->setDefaultValue(0.25f);
    f.frame->addView(knob);
  }

  // Begin and end alternate, start with a begin, and every report sits inside a pair.
  void expectEditsPaired() const {
    bool open = false;
    for (const std::string& entry : f.recorder.log) {
      // rfind with position 0 can only match at the start, so this is a starts-with test; "value
      // ..." entries fall through to the last branch.
      if (entry.rfind("begin", 0) == 0) {
        EXPECT_FALSE(open) << "nested begin";
        open = true;
      } else if (entry.rfind("end", 0) == 0) {
        EXPECT_TRUE(open) << "end without begin";
        open = false;
      } else {
        EXPECT_TRUE(open) << "report outside an edit: " << entry;
      }
    }
    // After the last entry, a begin without its end means the gesture never closed its edit.
    EXPECT_FALSE(open) << "edit left open";
  }

  FrameFixture f;
  CAnimKnob* knob = nullptr;
};

struct DragCase {
  int dx;
  int dy;
  CButtonState modifiers;
  float expected;
};

class KnobDragTest : public KnobTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(KnobDragTest, LinearDragCoversTheRangeOver200PixelsOr4000WithShift) {
  const DragCase& c = GetParam();
  f.press(52, 52, kLButton | c.modifiers);
  f.move(52 + c.dx, 52 + c.dy, kLButton | c.modifiers);
  f.release(52 + c.dx, 52 + c.dy, kLButton | c.modifiers);
  EXPECT_NEAR(knob->getValue(), c.expected, 1e-6f);
  expectEditsPaired();
}

// Both axes add: (-20, 20) is 20 left and 20 down, -0.1 each, so 0.5 - 0.2 = 0.3. With Shift, 100
// pixels up is 100 / 4000 = 0.025.
INSTANTIATE_TEST_SUITE_P(
    Travel, KnobDragTest,
    ::testing::Values(DragCase{0, -100, 0, 1.0f},          // up half the range
                      DragCase{0, -40, 0, 0.7f},
                      DragCase{40, 0, 0, 0.7f},            // right counts like up
                      DragCase{-20, 20, 0, 0.3f},          // left and down go back
                      DragCase{0, -300, 0, 1.0f},          // held at the end
                      DragCase{0, 300, 0, 0.0f},
                      DragCase{0, -100, kShift, 0.525f},   // 4000 pixels for the range
                      DragCase{0, 400, kShift, 0.4f}));

TEST_F(KnobTest, DragReportsEachChangeOnceBetweenOneBeginAndEnd) {
  f.press(52, 52);
  f.move(52, 42);
  f.move(52, 42);  // no change, no report
  f.move(52, 32);
  f.release(52, 32);
  // Each move is 10 pixels up, 10 / 200 = 0.05, so the value goes to 0.55 and then 0.6; the
  // repeated point adds nothing and reports nothing.
  std::vector<std::string> expected = {"begin 3", "value 3 0.55", "value 3 0.6", "end 3"};
  EXPECT_EQ(f.recorder.log, expected);
}

TEST_F(KnobTest, ShiftPressedMidDragContinuesWithoutAJump) {
  f.press(52, 52);
  f.move(52, 32);  // 0.6
  // A modifier change restarts travel from the current point, so the fine and coarse parts add up:
  // 0.6 + 20/4000 + 20/200 = 0.705.
  f.move(52, 32, kLButton | kShift);
  EXPECT_NEAR(knob->getValue(), 0.6f, 1e-6f);
  f.move(52, 12, kLButton | kShift);  // 20 px fine: 0.005
  EXPECT_NEAR(knob->getValue(), 0.605f, 1e-6f);
  f.move(52, 12);  // Shift released: coarse again from here
  f.move(52, -8);
  EXPECT_NEAR(knob->getValue(), 0.705f, 1e-6f);
  f.release(52, -8);
  expectEditsPaired();
}

// Angles are measured around the centre (52, 52), clockwise from the lower left, where (30, 74)
// lies 45 degrees below the left. From there left is 45 degrees in, up is 135 and right is 225,
// each divided by 270.
TEST_F(KnobTest, AltDragFollowsTheAngleOverA270DegreeSweep) {
  f.press(52, 22, kLButton | kAlt);  // straight up: middle of the sweep
  EXPECT_NEAR(knob->getValue(), 0.5f, 1e-3f);
  f.move(82, 52, kLButton | kAlt);  // right: 225 of 270 degrees
  EXPECT_NEAR(knob->getValue(), 225.0f / 270.0f, 1e-3f);
  f.move(52, 22, kLButton | kAlt);  // back over the top
  f.move(22, 52, kLButton | kAlt);  // left: 45 of 270 degrees
  EXPECT_NEAR(knob->getValue(), 45.0f / 270.0f, 1e-3f);
  f.move(30, 74, kLButton | kAlt);  // lower left: start of the sweep
  EXPECT_NEAR(knob->getValue(), 0.0f, 1e-3f);
  f.move(74, 74, kLButton | kAlt);  // lower right across the dead zone: no flip
  EXPECT_NEAR(knob->getValue(), 0.0f, 1e-3f);
  f.release(74, 74, kLButton | kAlt);
  expectEditsPaired();
}

TEST_F(KnobTest, ControlClickReturnsToTheDefaultWithoutDrag) {
  // With Control the press sets the default at once and leaves the frame with no mouse-down view,
  // so the move that follows changes nothing.
  f.press(52, 52, kLButton | kControl);
  EXPECT_EQ(f.frame->getMouseDownView(), nullptr);
  f.move(52, 10, kLButton | kControl);
  f.release(52, 10, kLButton | kControl);
  EXPECT_FLOAT_EQ(knob->getValue(), 0.25f);
  std::vector<std::string> expected = {"begin 3", "value 3 0.25", "end 3"};
  EXPECT_EQ(f.recorder.log, expected);

  f.recorder.clear();
  f.click(52, 52, kLButton | kControl);  // already at the default: nothing to report
  EXPECT_TRUE(f.recorder.log.empty());
}

TEST_F(KnobTest, DoubleClickStartsAnOrdinaryDrag) {
  f.press(52, 52, kLButton | kDoubleClick);
  f.move(52, 32, kLButton);
  f.release(52, 32, kLButton);
  EXPECT_NEAR(knob->getValue(), 0.6f, 1e-6f);
}

TEST_F(KnobTest, RightPressTakesTheReleaseButDoesNotDrag) {
  // The right press is taken, so the release goes to the knob, but it neither moves the value nor
  // opens an edit.
  f.press(52, 52, kRButton);
  EXPECT_EQ(f.frame->getMouseDownView(), knob);
  f.move(52, 10, kRButton);
  f.release(52, 10, kRButton);
  EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
  EXPECT_TRUE(f.recorder.log.empty());
}

struct WheelCase {
  float notches;
  CButtonState modifiers;
  float expected;
};

class KnobWheelTest : public KnobTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(KnobWheelTest, WheelMovesByTheIncrementPerNotch) {
  const WheelCase& c = GetParam();
  EXPECT_TRUE(f.frame->onWheel(CPoint(52, 52), c.notches, c.modifiers));
  EXPECT_NEAR(knob->getValue(), c.expected, 1e-6f);
  EXPECT_EQ(f.recorder.reports(), 1);
  expectEditsPaired();
}

// A notch is 0.025, or 0.0025 with Shift. Three fine notches down give 0.5 - 0.0075 = 0.4925, and
// 40 notches up would reach 1.5, so the value is held at 1.
INSTANTIATE_TEST_SUITE_P(Notches, KnobWheelTest,
                         ::testing::Values(WheelCase{1.0f, 0, 0.525f},
                                           WheelCase{-2.0f, 0, 0.45f},
                                           WheelCase{1.0f, kShift, 0.5025f},
                                           WheelCase{-3.0f, kShift, 0.4925f},
                                           WheelCase{40.0f, 0, 1.0f}));

TEST_F(KnobTest, WheelAtTheEndOrWithoutANotchChangesNothingAndReportsNothing) {
  knob->setValue(1.0f);
  f.frame->onWheel(CPoint(52, 52), 1.0f, 0);
  f.frame->onWheel(CPoint(52, 52), 0.0f, 0);  // a fine wheel's part notch arrives as 0
  EXPECT_TRUE(f.recorder.log.empty());
  EXPECT_FALSE(f.frame->onWheel(CPoint(150, 120), 1.0f, 0));  // not over the knob
}

TEST_F(KnobTest, ArrowKeysStepLikeTheWheelOverTheKnob) {
  f.move(52, 52, 0);  // the pointer rests over the knob
  struct {
    unsigned char key;
    unsigned char modifier;
    float expected;
  } steps[] = {{VKEY_UP, 0, 0.525f},     {VKEY_RIGHT, 0, 0.55f},
               {VKEY_DOWN, 0, 0.525f},   {VKEY_LEFT, MODIFIER_SHIFT, 0.5225f}};
  for (const auto& step : steps) {
    VstKeyCode key{0, step.key, step.modifier};
    EXPECT_EQ(f.frame->onKeyDown(key), 1);
    EXPECT_NEAR(knob->getValue(), step.expected, 1e-6f);
  }
  VstKeyCode other{'a', 0, 0};
  // -1 marks a key that no view handled; it makes no report, so the total stays at one per arrow.
  EXPECT_EQ(f.frame->onKeyDown(other), -1);
  EXPECT_EQ(f.recorder.reports(), 4);
  expectEditsPaired();
}

TEST_F(KnobTest, ValueSetByTheProgramNeverReports) {
  knob->setValue(0.9f);
  knob->setValue(1.7f);  // kept as it is: values are never clamped
  EXPECT_FLOAT_EQ(knob->getValue(), 1.7f);
  EXPECT_TRUE(f.recorder.log.empty());
}

TEST_F(KnobTest, DragFromAnOutOfRangeValueStartsAtTheNearestEnd) {
  // The drag starts from 1.0 rather than 1.7, so 10 pixels down gives 1.0 - 0.05 = 0.95.
  knob->setValue(1.7f);
  f.press(52, 52);
  f.move(52, 62);
  f.release(52, 62);
  EXPECT_NEAR(knob->getValue(), 0.95f, 1e-6f);
}

TEST_F(KnobTest, RelativeCircularModeFollowsAngleChangesWithoutAJump) {
  // In this mode the press only takes the current angle as a reference. The quarter turn clockwise
  // from the top to the right adds 90 / 270 = 1/3.
  f.recorder.knobMode = kRelativCircularMode;
  knob->setValue(0.2f);
  f.press(52, 22);  // the top would be 0.5 in absolute mode
  EXPECT_FLOAT_EQ(knob->getValue(), 0.2f);
  f.move(82, 52);  // a third of the sweep clockwise
  EXPECT_NEAR(knob->getValue(), 0.2f + 1.0f / 3.0f, 1e-3f);
  f.release(82, 52);
  expectEditsPaired();
}

TEST_F(KnobTest, EditorLibraryKnobModeCircularMakesAltLinear) {
  // With the editor's circular mode, Alt switches to the linear drag instead, so 20 pixels up
  // gives 0.6.
  f.recorder.knobMode = kCircularMode;
  f.press(52, 52, kLButton | kAlt);
  f.move(52, 32, kLButton | kAlt);
  f.release(52, 32, kLButton | kAlt);
  EXPECT_NEAR(knob->getValue(), 0.6f, 1e-6f);
}

}  // namespace
