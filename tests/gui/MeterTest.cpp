/*
 * Renders LED meters made of a lit and an unlit image and counts lit LEDs by sampling pixels. The
 * tests check how a value maps to LEDs and how the shown value falls over idle calls. setValue
 * moves the target, and each idle redraws: the shown value rises to the target at once or falls by
 * the decrease step. The pixels show the state of the last redraw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "CVuMeter.h"
#include "GuiTestSupport.h"

namespace {

using guitest::FrameFixture;

constexpr uint32_t kOn = 0x00FF00;
constexpr uint32_t kOff = 0x202020;

// A 48-LED vertical meter of 5 x 192 pixels (4 pixels per LED) at (10, 10).
class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CBitmap* on = guitest::solidBitmap(5, 192, kOn);
    CBitmap* off = guitest::solidBitmap(5, 192, kOff);
    meter = new CVuMeter(CRect(10, 10, 15, 202), on, off, 48, kVertical);
    on->forget();
    off->forget();
    f.frame->addView(meter);
  }
  int litLeds() {
    int lit = 0;
    // One pixel per LED, on the second of its 4 rows, tells lit from unlit.
    for (int led = 0; led < 48; ++led) lit += f.pixel(12, 10 + led * 4 + 1) == kOn;
    return lit;
  }
  // Idle calls until no LED is lit (at most limit).
  int idlesUntilDark(int limit) {
    for (int idles = 1; idles <= limit; ++idles) {
      f.frame->idle();
      if (litLeds() == 0) return idles;
    }
    // Gives -1 when something is still lit after limit idles.
    return -1;
  }

  FrameFixture f{100, 220};
  CVuMeter* meter = nullptr;
};

TEST_F(MeterTest, LitPartGrowsFromTheBottomByRoundedLeds) {
  // A step of 1 lets any fall finish in one idle, so each case shows its own value.
  meter->setDecreaseStepValue(1.0f);
  struct {
    float value;
    int lit;
  } cases[] = {{1.0f, 48}, {0.0f, 0}, {0.5f, 24}, {0.8746f, 42}, {0.01f, 0}, {0.011f, 1},
               {1.3f, 48}, {-1.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    meter->setValue(c.value);
    f.frame->idle();
    EXPECT_EQ(litLeds(), c.lit) << c.value;
  }
  meter->setValue(0.5f);
  f.frame->idle();
  // LED 23, the lowest dark one, ends at row 105, and LED 24 starts lit at row 106, so the lit
  // part grows upward from the bottom.
  EXPECT_EQ(f.pixel(12, 10 + 23 * 4 + 3), kOff);  // the last dark row
  EXPECT_EQ(f.pixel(12, 10 + 24 * 4), kOn);       // the first lit row
}

TEST_F(MeterTest, RisesAtOnceAndFallsByTheStepPerRedraw) {
  meter->setDecreaseStepValue(0.08f);
  meter->setValue(1.0f);
  f.frame->idle();
  EXPECT_EQ(litLeds(), 48);
  meter->setValue(0.0f);
  // Falling from 1.0 by 0.08 per idle, 12 idles leave 0.04, which is 1.92 LEDs, so 2 are still
  // lit; the 13th idle goes below zero. Falling by 0.01, 98 idles leave 0.02, which is 0.96 LEDs,
  // so 1 is lit, and the 99th leaves 0.01, which is 0.48, so none.
  EXPECT_EQ(idlesUntilDark(200), 13);

  meter->setDecreaseStepValue(0.01f);
  meter->setValue(1.0f);
  f.frame->idle();
  meter->setValue(0.0f);
  EXPECT_EQ(idlesUntilDark(200), 99);
}

TEST_F(MeterTest, AFallingMeterStaysDirtyUntilItSettles) {
  meter->setDecreaseStepValue(0.25f);
  meter->setValue(1.0f);
  f.frame->idle();
  meter->setValue(0.5f);
  f.frame->idle();
  EXPECT_FLOAT_EQ(meter->getShownValue(), 0.75f);
  EXPECT_TRUE(meter->isDirty());
  f.frame->idle();
  EXPECT_FLOAT_EQ(meter->getShownValue(), 0.5f);
  EXPECT_FALSE(meter->isDirty());
  // Rendering shows the state without advancing it.
  f.pixel(0, 0);
  EXPECT_FLOAT_EQ(meter->getShownValue(), 0.5f);
}

TEST_F(MeterTest, ShownValueSetAtCreationIsTheStartingPoint) {
  meter->setDecreaseStepValue(0.5f);
  meter->setValue(0.0f);
  // The shown value set by hand is where the fall begins: 1.0 less one step of 0.5 gives 0.5,
  // which is 24 LEDs.
  meter->setShownValue(1.0f);
  f.frame->idle();
  EXPECT_FLOAT_EQ(meter->getShownValue(), 0.5f);
  EXPECT_EQ(litLeds(), 24);
}

TEST(Meter, HorizontalLightsFromTheLeft) {
  FrameFixture f{100, 40};
  CBitmap* on = guitest::solidBitmap(48, 5, kOn);
  CBitmap* off = guitest::solidBitmap(48, 5, kOff);
  auto* meter = new CVuMeter(CRect(10, 10, 58, 15), on, off, 12, kHorizontal);
  on->forget();
  off->forget();
  f.frame->addView(meter);
  meter->setValue(0.25f);
  f.frame->idle();
  EXPECT_EQ(f.pixel(10, 12), kOn);
  // 12 LEDs over 48 pixels are 4 pixels each; 0.25 lights 3 of them, columns 10 to 21.
  EXPECT_EQ(f.pixel(21, 12), kOn);
  EXPECT_EQ(f.pixel(22, 12), kOff);
}

TEST(Meter, TakesNoClicks) {
  FrameFixture f;
  // No images are needed for a meter that is only clicked.
  auto* meter = new CVuMeter(CRect(10, 10, 15, 202), nullptr, nullptr, 48);
  f.frame->addView(meter);
  f.click(12, 50);
  EXPECT_EQ(f.frame->getFocusView(), nullptr);
}

}  // namespace
