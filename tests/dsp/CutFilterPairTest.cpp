/*
 * Checks a stereo pair of cut filters whose process takes a left and a right sample by reference,
 * plus a low and a high cut-off as fractions of half the sample rate. The first test compares it
 * bit for bit with separate HighPassFilter and LowPassFilter sections. Others measure its gain
 * with a sine and check that it stays finite with cut-offs past the half rate or with non-finite
 * input and cut-offs. The last checks that reset returns it to the state of a fresh pair.
 */
#include "dsp/CutFilterPair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Signals.h"
#include "dsp/FilterWarp.h"

namespace hv {
namespace {

// The cut-offs glide every frame; the pair takes the tangents only when a
// section updates, which must give what writing the warps every frame gives.
TEST(CutFilterPair, MatchesSectionsThatTakeTheirWarpEveryFrame) {
  CutFilterPair pair;
  HighPassFilter highPass[2];
  LowPassFilter lowPass[2];
  test::Noise noise;
  for (int i = 0; i < 2000; ++i) {
    // Both cut-offs glide on each frame: the low from 0.0005 up to about 0.2, the high from 0.9
    // down to about 0.1.
    const float lowCut = 0.0005f + 0.0001f * static_cast<float>(i);
    const float highCut = 0.9f - 0.0004f * static_cast<float>(i);
    float left = noise.next();
    float right = noise.next();
    float expectedLeft = left;
    float expectedRight = right;
    for (int c = 0; c < 2; ++c) {
      // The reference sections get their warps written on every frame, whether or not anything
      // would update.
      highPass[c].warp = highPassWarp(lowCut);
      lowPass[c].warp = lowPassWarp(highCut);
    }
    // High-pass first, then low-pass: the order the pair must follow for a bit-exact match.
    expectedLeft = lowPass[0].process(highPass[0].process(expectedLeft));
    expectedRight = lowPass[1].process(highPass[1].process(expectedRight));
    pair.process(left, right, lowCut, highCut);
    ASSERT_EQ(left, expectedLeft) << i;
    ASSERT_EQ(right, expectedRight) << i;
  }
}

TEST(CutFilterPair, PassBandAndBothCutOffs) {
  const double rate = 48000.0;
  struct Case {
    double hz;
    double expectedDb;
  };
  for (const Case c : {Case{1000.0, 0.0}, Case{100.0, -3.01}, Case{8000.0, -3.01}}) {
    CutFilterPair pair;
    // 100 Hz over the 24 kHz half rate is about 0.00417, and 8 kHz is 0.333.
    const float lowCut = static_cast<float>(100.0 / (rate * 0.5));
    const float highCut = static_cast<float>(8000.0 / (rate * 0.5));
    const float gain = test::sineGain(
        [&](float x) {
          float left = x;
          float right = -x;
          pair.process(left, right, lowCut, highCut);
          // The right is fed the negated left and must come out as its exact negation, so both
          // channels see the same filter.
          EXPECT_EQ(right, -left);
          return left;
        },
        c.hz, rate);
    // Each section costs a little at the other's cut-off too.
    EXPECT_NEAR(20.0 * std::log10(gain), c.expectedDb, 0.1) << c.hz;
  }
}

// A 20 kHz High Cut reaches or passes half the rate at 22.05 and 32 kHz: the
// output stays finite and still carries the signal.
TEST(CutFilterPair, HighCutAtOrAboveHalfTheRateKeepsTheSignal) {
  for (const double rate : {22050.0, 32000.0}) {
    CutFilterPair pair;
    // 10 Hz leaves the low cut wide open; 20 kHz is about 1.81 of the half rate at 22.05 kHz and
    // 1.25 at 32 kHz.
    const float lowCut = static_cast<float>(10.0 / (rate * 0.5));
    const float highCut = static_cast<float>(20000.0 / (rate * 0.5));
    bool finite = true;
    const float gain = test::sineGain(
        [&](float x) {
          float left = x;
          float right = x;
          pair.process(left, right, lowCut, highCut);
          finite = finite && std::isfinite(left) && std::isfinite(right);
          return left;
        },
        1000.0, rate);
    EXPECT_TRUE(finite) << rate;
    // A 1 kHz sine must pass within 1 percent of unity gain.
    EXPECT_NEAR(gain, 1.0f, 0.01f) << rate;
  }
}

TEST(CutFilterPair, RecoversFromNonFiniteInputAndCutOffs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  CutFilterPair pair;
  test::Noise noise;
  for (int i = 0; i < 300; ++i) {
    float left = i == 10 ? nan : noise.next();
    float right = i == 10 ? inf : noise.next();
    // Bad cut-offs over a whole coefficient update.
    const bool badCutOffs = i >= 120 && i < 260;
    // From frame 120 to 259 the low cut-off is NaN and the high cut-off is infinity.
    pair.process(left, right, badCutOffs ? nan : 0.001f, badCutOffs ? inf : 0.5f);
    // Frame 10 itself fed NaN and infinity, so only its own output is exempt; every later frame
    // must be finite again.
    if (i != 10) {
      ASSERT_TRUE(std::isfinite(left)) << i;
      ASSERT_TRUE(std::isfinite(right)) << i;
    }
  }
}

TEST(CutFilterPair, ResetStartsAfresh) {
  CutFilterPair used;
  CutFilterPair fresh;
  test::Noise noise;
  for (int i = 0; i < 77; ++i) {
    float left = noise.next();
    float right = noise.next();
    used.process(left, right, 0.01f, 0.2f);
  }
  // After reset the next 300 frames must match a pair that was never used, bit for bit, so no
  // filter state may survive.
  used.reset();
  for (int i = 0; i < 300; ++i) {
    float left = noise.next();
    float right = noise.next();
    float freshLeft = left;
    float freshRight = right;
    used.process(left, right, 0.02f, 0.3f);
    fresh.process(freshLeft, freshRight, 0.02f, 0.3f);
    ASSERT_EQ(left, freshLeft) << i;
    ASSERT_EQ(right, freshRight) << i;
  }
}

}  // namespace
}  // namespace hv
