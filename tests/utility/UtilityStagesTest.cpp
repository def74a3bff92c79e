/*
 * Tests the Utility's per-frame stages without a host. Switch positions are read from the
 * kParameters rows as the effect reads them, and panGains turns a law and a position into left and
 * right gains. processFrame then applies the switches and gains to one frame in place. The helpers
 * readSwitches and run rebuild that path, so each test only picks stored values and compares the
 * pair that comes back.
 */
#include "effects/utility/Stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace hv::utility {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The switches as the effect reads them from its rows for these stored values.
int positionOf(int index, float stored) {
  const ParamSpec& row = kParameters[index];
  // holdValue turns the stored value and the row's default into a held value, and the row's
  // reading maps both to a position. In the threshold test, NaN reads as position 0 and
  // out-of-range values land on the nearest end.
  return row.reading.position(stored, holdValue(stored, row.defaultValue));
}
Switches readSwitches(float invertLeft, float invertRight, float inputMode, float panLaw, float midSide,
                      float hardClip) {
  return {.invertLeft = positionOf(kInvertL, invertLeft) != 0,
          .invertRight = positionOf(kInvertR, invertRight) != 0,
          .inputMode = positionOf(kInMode, inputMode),
          .panLaw = positionOf(kPanLaw, panLaw),
          .midSide = positionOf(kMidSide, midSide) != 0,
          .hardClip = positionOf(kHardClip, hardClip) != 0};
}

// run works on copies of left and right that processFrame rewrites. Its defaults are unit trim,
// centre pan and unit level.
std::pair<float, float> run(const Switches& switches, float left, float right, float trim = 1.0f,
                            float pan = 0.5f, float level = 1.0f) {
  processFrame(switches, trim, panGains(switches.panLaw, pan), level, left, right);
  return {left, right};
}

TEST(UtilityStages, DefaultsPassTheInputSampleForSample) {
  const Switches defaults = readSwitches(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  const float samples[] = {0.0f, 1.0f, -1.0f, 0.123456f, -3.5f, 1e-30f, 7.0e5f};
  for (float x : samples) {
    // decadeGain(0.5) and levelGain(1.0) are the parameter defaults. EXPECT_EQ demands bit-exact
    // output even for 1e-30 and 7e5.
    const auto [l, r] = run(defaults, x, -x * 0.5f, decadeGain(0.5f), 0.5f, levelGain(1.0f));
    EXPECT_EQ(l, x);
    EXPECT_EQ(r, -x * 0.5f);
  }
}

// Each row: the switch position k / 5 of the six-way switch and what the
// mode makes of (0.3, -0.7).
TEST(UtilityStages, InputModesAtTheirSwitchPositions) {
  struct Row {
    int position;
    float left;
    float right;
  };
  // Mode 5 writes (L + R) · ms and (L - R) · ms. Encoding twice therefore scales each input by 2 ·
  // ms², which is about 1.002374 rather than 1.
  const float ms = 0.70794576f;
  const Row rows[] = {
      {0, 0.3f, -0.7f},
      {1, -0.7f, 0.3f},
      {2, 0.3f, 0.3f},
      {3, -0.7f, -0.7f},
      {4, (0.3f + -0.7f) * 0.5f, (0.3f + -0.7f) * 0.5f},
      {5, (0.3f + -0.7f) * ms, (0.3f - -0.7f) * ms},
  };
  for (const Row& row : rows) {
    // Position k is stored as k / 5, for example 0.4 for L Only. The first check confirms that
    // this value reads back as k before the mode itself is tested.
    const float stored = static_cast<float>(row.position) / 5.0f;
    EXPECT_EQ(positionOf(kInMode, stored), row.position);
    const auto [l, r] = run(readSwitches(0.0f, 0.0f, stored, 0.0f, 0.0f, 0.0f), 0.3f, -0.7f);
    EXPECT_FLOAT_EQ(l, row.left) << "position " << row.position;
    EXPECT_FLOAT_EQ(r, row.right) << "position " << row.position;
  }
}

// NaN reads as the default, the first position.
TEST(UtilityStages, ChoiceThresholdsAreStrictBelowTests) {
  // Each threshold is the midpoint between two positions, such as 0.1 between 0 and 0.2. A value
  // exactly on it already reads as the upper position, while -1 and 7 land on the ends.
  const std::pair<float, int> modes[] = {{0.0999f, 0}, {0.1f, 1},    {0.2999f, 1}, {0.3f, 2}, {0.5f, 3},
                                         {0.7f, 4},    {0.8999f, 4}, {0.9f, 5},    {kNaN, 0}, {-1.0f, 0},
                                         {7.0f, 5}};
  for (const auto& [v, mode] : modes) EXPECT_EQ(positionOf(kInMode, v), mode) << v;
  // The four laws sit at 0, 1/3, 2/3 and 1, with thresholds at 1/6, 1/2 and 5/6. Infinity reads as
  // the last law.
  const std::pair<float, int> laws[] = {{0.0f, 0},        {0.2499f, 0}, {1.0f / 3.0f, 1}, {2.0f / 3.0f, 2},
                                        {0.75f, 3},       {1.0f, 3},    {kNaN, 0},        {kInf, 3}};
  for (const auto& [v, law] : laws) EXPECT_EQ(positionOf(kPanLaw, v), law) << v;
}

TEST(UtilityStages, PanLawGainsAtCentreAndEnds) {
  struct Row {
    int law;
    float w;
    float left;
    float right;
  };
  // At the centre, constant power gives cos(π/4), about 0.7071. SSL45 gives sqrt(cos(π/4) · 0.5),
  // about 0.5946, and linear gives 0.5. The inactive law gives 1 on both sides at any position.
  const Row rows[] = {
      {kPanInactive, 0.0f, 1.0f, 1.0f},
      {kPanInactive, 1.0f, 1.0f, 1.0f},
      {kPanConstantPower, 0.5f, 0.70710678f, 0.70710678f},
      {kPanSsl45, 0.5f, 0.59460356f, 0.59460356f},
      {kPanLinear, 0.5f, 0.5f, 0.5f},
      {kPanConstantPower, 0.0f, 1.0f, 0.0f},
      {kPanSsl45, 0.0f, 1.0f, 0.0f},
      {kPanLinear, 0.0f, 1.0f, 0.0f},
      {kPanConstantPower, 1.0f, 0.0f, 1.0f},
      {kPanSsl45, 1.0f, 0.0f, 1.0f},
      {kPanLinear, 1.0f, 0.0f, 1.0f},
  };
  for (const Row& row : rows) {
    const PanGains g = panGains(row.law, row.w);
    EXPECT_NEAR(g.left, row.left, 1e-6f) << "law " << row.law << " at " << row.w;
    EXPECT_NEAR(g.right, row.right, 1e-6f) << "law " << row.law << " at " << row.w;
  }
  // Full left silences the right channel exactly.
  for (int law : {kPanConstantPower, kPanSsl45, kPanLinear}) EXPECT_EQ(panGains(law, 0.0f).right, 0.0f);
}

// The glided position ends a hair beyond 1 at worst; rounded in single
// precision the SSL45 products there can be a tiny negative number.
TEST(UtilityStages, PanGainsStayRealAtTheEnds) {
  // Positions a hair above 1, nextafter(1, 2) and 1.0000005, must still give finite gains under
  // every law.
  for (int law : {kPanConstantPower, kPanSsl45, kPanLinear}) {
    for (float w : {0.0f, 1.0f, std::nextafter(1.0f, 2.0f), 1.0000005f}) {
      const PanGains g = panGains(law, w);
      EXPECT_TRUE(std::isfinite(g.left) && std::isfinite(g.right)) << "law " << law << " at " << w;
    }
  }
  // Steps through every float from 0.999 up to 1, where rounding of the SSL45 products can dip
  // below zero. ASSERT stops at the first NaN.
  for (float w = 0.999f; w < 1.0f; w = std::nextafter(w, 2.0f)) {
    const PanGains g = panGains(kPanSsl45, w);
    ASSERT_FALSE(std::isnan(g.left) || std::isnan(g.right)) << w;
  }
}

TEST(UtilityStages, PolarityComesBeforeTheInputMode) {
  // L Only copies the left input after the polarity switches: InvertR does
  // nothing audible, InvertL inverts both.
  const float leftOnly = 0.4f;
  EXPECT_EQ(run(readSwitches(0.0f, 1.0f, leftOnly, 0.0f, 0.0f, 0.0f), 0.25f, 0.5f),
            std::make_pair(0.25f, 0.25f));
  EXPECT_EQ(run(readSwitches(1.0f, 0.0f, leftOnly, 0.0f, 0.0f, 0.0f), 0.25f, 0.5f),
            std::make_pair(-0.25f, -0.25f));
  EXPECT_EQ(run(readSwitches(1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f), 0.25f, 0.5f),
            std::make_pair(-0.25f, -0.5f));
}

TEST(UtilityStages, MidSideEncodeAndMatrixReturnTheInputTimesTheMatrixGainSquaredTwice) {
  // InMode stored at 1.0 selects Mid/Side and the MidSide switch encodes again. So (0.6, -0.2)
  // returns as itself times 2 · ms².
  const auto [l, r] = run(readSwitches(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f), 0.6f, -0.2f);
  EXPECT_NEAR(l / 0.6f, 1.002374f, 1e-6f);
  EXPECT_NEAR(r / -0.2f, 1.002374f, 1e-6f);
}

TEST(UtilityStages, GainsApplyInOrderAndLevelZeroSilences) {
  // Pan law stored at 1.0 reads as position 3, the linear law, whose gains are 1 - w and w.
  const Switches linear = readSwitches(0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
  const auto [l, r] = run(linear, 0.5f, 0.5f, decadeGain(0.75f), 0.25f, levelGain(0.5f));
  // +10 dB trim, linear law at a quarter, level 0.25.
  EXPECT_NEAR(l, 0.5f * 3.1622777f * 0.75f * 0.25f, 1e-6f);
  EXPECT_NEAR(r, 0.5f * 3.1622777f * 0.25f * 0.25f, 1e-6f);
  // levelGain(0) makes every product zero, so the pair is compared exactly rather than within a
  // tolerance.
  EXPECT_EQ(run(linear, 0.5f, -0.5f, 1.0f, 0.5f, levelGain(0.0f)), std::make_pair(0.0f, 0.0f));
}

TEST(UtilityStages, HardClipHoldsFullScaleAfterTheMatrix) {
  const std::pair<float, float> cases[] = {{0.5f, 0.5f},   {1.0f, 1.0f},  {1.5f, 1.0f},
                                           {-1.5f, -1.0f}, {kInf, 1.0f},  {-kInf, -1.0f},
                                           {kNaN, -1.0f},  {-0.25f, -0.25f}};
  // The cases require ±1 for anything beyond full scale, the matching end for each infinity, and
  // -1 for NaN.
  for (const auto& [x, clipped] : cases) EXPECT_EQ(hardClipped(x), clipped) << x;
  // Mid/side of (0.9, 0.9) is 1.27 on the left before the clip.
  const auto [l, r] = run(readSwitches(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f), 0.9f, 0.9f);
  EXPECT_EQ(l, 1.0f);
  EXPECT_EQ(r, 0.0f);
}

}  // namespace
}  // namespace hv::utility
