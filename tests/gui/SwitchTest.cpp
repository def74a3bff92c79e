/*
 * Clicks and drags on-off buttons, vertical switches, movie buttons and film-strip knobs in the
 * offscreen frame, then reads back values, reports and which strip frame is drawn. Every image
 * comes from stripBitmap, whose frame k has red byte k over green 100 and blue 50. A pixel's top
 * byte therefore names the frame shown: 0x006432 is frame 0 and 0x016432 is frame 1. Values are
 * tested at and beyond the ends and at NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "CKnob.h"
#include "CSwitches.h"
#include "GuiTestSupport.h"
#include "base/TextFormat.h"

namespace {

using guitest::FrameFixture;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A click turns the button to the other state than the one the effects
// read from its value (on above 0), whatever value the host left it at.
TEST(OnOffButton, EachClickTogglesAndReportsOnce) {
  FrameFixture f;
  CBitmap* image = guitest::stripBitmap(2, 24, 24);
  auto* button = new COnOffButton(CRect(10, 10, 34, 34), &f.recorder, 7, image);
  image->forget();
  f.frame->addView(button);
  struct {
    float start;
    float after;
  } cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.3f, 0.0f}, {1e-6f, 0.0f}, {0.7f, 0.0f},
               {1.7f, 0.0f}, {-0.4f, 1.0f}, {kNaN, 1.0f}};
  for (const auto& c : cases) {
    button->setValue(c.start);
    f.recorder.clear();
    f.click(20, 20);
    EXPECT_EQ(button->getValue(), c.after) << c.start;
    std::vector<std::string> expected = {"begin 7", hv::formatString("value 7 %g", c.after),
                                         "end 7"};
    EXPECT_EQ(f.recorder.log, expected);
  }
  // The recorder was cleared before the last case's click, so that click's one report stays the
  // only one; the right click adds none.
  f.click(20, 20, kRButton);
  EXPECT_EQ(f.recorder.reports(), 1);
}

TEST(OnOffButton, ShowsTheLowerStateWhenOn) {
  FrameFixture f;
  CBitmap* image = guitest::stripBitmap(2, 24, 24);  // red 0 on top, 1 below
  auto* button = new COnOffButton(CRect(10, 10, 34, 34), &f.recorder, 7, image);
  image->forget();
  f.frame->addView(button);
  // On above 0, as the effects read it.
  const std::pair<float, bool> cases[] = {{1.0f, true}, {0.3f, true}, {0.0f, false}, {-0.4f, false}, {kNaN, false}};
  for (const auto& [value, on] : cases) {
    button->setValue(value);
    f.frame->idle();
    EXPECT_EQ(f.pixel(20, 20), on ? 0x016432u : 0x006432u) << value;
  }
}

struct SwitchCase {
  int positions;
  int clickY;  // inside a switch 24 wide, 20 pixels per position, from y = 10
  float expected;
};

class VerticalSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(VerticalSwitchTest, PositionKOfNGivesKOverNMinusOne) {
  const SwitchCase& c = GetParam();
  FrameFixture f;
  // Each position takes 20 pixels of the switch, and the strip holds one frame per position, as
  // tall as the whole switch.
  int height = 20 * c.positions;
  CBitmap* image = guitest::stripBitmap(c.positions, 24, height);
  auto* control = new CVerticalSwitch(CRect(10, 10, 34, 10 + height), &f.recorder, 6,
                                      c.positions, height, c.positions, image);
  image->forget();
  f.frame->addView(control);
  f.click(20, c.clickY);
  EXPECT_FLOAT_EQ(control->getValue(), c.expected);
  EXPECT_EQ(f.recorder.reports(), 1);
  f.frame->idle();
  // The frame shown is the picked position's.
  EXPECT_EQ(f.pixel(20, 15) >> 16, static_cast<uint32_t>((c.clickY - 10) / 20));
}

// A click picks position (y - 10) / 20, rounded down, and the value is that position over N - 1.
// For example, y 55 with 6 positions is position 2, giving 2/5 = 0.4, and y 65 with 4 positions is
// position 2, giving 2/3.
INSTANTIATE_TEST_SUITE_P(Positions, VerticalSwitchTest,
                         ::testing::Values(SwitchCase{3, 12, 0.0f}, SwitchCase{3, 35, 0.5f},
                                           SwitchCase{3, 69, 1.0f}, SwitchCase{6, 10, 0.0f},
                                           SwitchCase{6, 55, 0.4f}, SwitchCase{6, 129, 1.0f},
                                           SwitchCase{4, 65, 2.0f / 3.0f}));

TEST(VerticalSwitch, DragMovesAlongAndReportsOnlyChanges) {
  FrameFixture f;
  CBitmap* image = guitest::stripBitmap(3, 24, 60);
  auto* control = new CVerticalSwitch(CRect(10, 10, 34, 70), &f.recorder, 6, 3, 60, 3, image);
  image->forget();
  f.frame->addView(control);
  // The press reports position 0. The move to y 18 stays there and isn't reported; y 45 is
  // position 1, which is 0.5.
  f.press(20, 15);
  f.move(20, 18);
  f.move(20, 45);
  f.move(20, 200);  // beyond the switch: the last position
  f.release(20, 200);
  std::vector<std::string> expected = {"begin 6", "value 6 0", "value 6 0.5", "value 6 1",
                                       "end 6"};
  EXPECT_EQ(f.recorder.log, expected);
}

TEST(MovieButton, ClickTogglesBetweenZeroAndOneAndShowsTheFrame) {
  FrameFixture f;
  CBitmap* image = guitest::stripBitmap(2, 24, 50);
  auto* scale = new CMovieButton(CRect(10, 10, 34, 60), &f.recorder, 1002, 50, image);
  image->forget();
  f.frame->addView(scale);
  scale->setValue(0.3f);  // a stored value that is neither 0 nor 1: on, as the effects read it
  f.frame->idle();
  EXPECT_EQ(f.pixel(20, 30), 0x016432u);
  // The button read as on, so the click turns it off, to 0.
  f.click(20, 30);
  EXPECT_EQ(scale->getValue(), 0.0f);
  f.frame->idle();
  EXPECT_EQ(f.pixel(20, 30), 0x006432u);
  f.click(20, 30);
  EXPECT_EQ(scale->getValue(), 1.0f);
  EXPECT_EQ(f.recorder.reports(), 2);
}

struct StripCase {
  float value;
  uint32_t frame;
};

class FilmStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(FilmStripTest, FrameFollowsTheValueAndOutOfRangeShowsTheNearest) {
  FrameFixture f;
  CBitmap* strip = guitest::stripBitmap(101, 64, 64);
  auto* knob = new CAnimKnob(CRect(20, 20, 84, 84), &f.recorder, 1, 101, 64, strip);
  strip->forget();
  f.frame->addView(knob);
  knob->setValue(GetParam().value);
  f.frame->idle();
  EXPECT_EQ(f.pixel(52, 52) >> 16, GetParam().frame);
  EXPECT_EQ(f.pixel(20, 83) >> 16, GetParam().frame);  // bottom row: still the same frame
}

// The frame is value x 100, rounded to the nearest: 0.123 gives 12.3, so frame 12, and 0.126 gives
// 12.6, so frame 13. NaN shows frame 0 and infinity frame 100.
INSTANTIATE_TEST_SUITE_P(Values, FilmStripTest,
                         ::testing::Values(StripCase{0.0f, 0}, StripCase{0.5f, 50},
                                           StripCase{0.123f, 12}, StripCase{0.126f, 13},
                                           StripCase{1.0f, 100}, StripCase{1.7f, 100},
                                           StripCase{-0.3f, 0}, StripCase{kNaN, 0},
                                           StripCase{std::numeric_limits<float>::infinity(),
                                                     100}));

TEST(FilmStrip, AShortImageNeverReadsPastItsLastWholeFrame) {
  FrameFixture f;
  // 101 frames promised, 40 and a half present.
  auto bytes = guitest::pngBytes(64, 40 * 64 + 32, [](cairo_t* cr) {
    for (int k = 0; k < 41; ++k) {
      cairo_set_source_rgb(cr, k / 255.0, 100 / 255.0, 50 / 255.0);
      cairo_rectangle(cr, 0, k * 64, 64, 64);
      cairo_fill(cr);
    }
  });
  auto* strip = new CBitmap(bytes.data(), bytes.size());
  auto* knob = new CAnimKnob(CRect(20, 20, 84, 84), &f.recorder, 1, 101, 64, strip);
  strip->forget();
  f.frame->addView(knob);
  knob->setValue(1.0f);
  f.frame->idle();
  // Value 1 asks for frame 100, but only frames up to 39 are whole, so frame 39 is drawn, down to
  // the knob's bottom row.
  EXPECT_EQ(f.pixel(52, 52) >> 16, 39u);
  EXPECT_EQ(f.pixel(52, 83) >> 16, 39u);
}

TEST(FilmStrip, FramesTallerThanTheKnobAreCutToTheKnob) {
  FrameFixture f;
  CBitmap* strip = guitest::stripBitmap(3, 64, 64);
  // The switch is 40 pixels tall, while each frame is 64.
  auto* sw = new CVerticalSwitch(CRect(20, 20, 84, 60), &f.recorder, 1, 3, 64, 3, strip);
  strip->forget();
  f.frame->addView(sw);
  sw->setValue(0.5f);
  f.frame->idle();
  // Row 59, the switch's last, still shows part of frame 1.
  EXPECT_EQ(f.pixel(30, 59) >> 16, 1u);
  EXPECT_EQ(f.pixel(30, 60), 0x808080u);  // below the switch: the background
}

}  // namespace
