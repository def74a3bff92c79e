/*
 * Checks the Phaser's parameter laws directly, without audio. It covers the texts of Range, Stages
 * and Rate, the stage count and range factor, the free and synced rates on both sides, and the
 * clamped Feedback and Depth. Each table pairs a stored value, including out-of-range, infinite
 * and NaN ones, with the exact result it must give.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/TextFormat.h"
#include "effects/phaser/Formatters.h"
#include "effects/phaser/Laws.h"

namespace hv::phaser {
namespace {

// Stands for a corrupt stored value: Stages reads it as 6, Rate as 0.20 Hz, Feedback and Depth as
// 0.5.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr HostTempo k120In4{120.0f, 4};

std::string textOf(void (*format)(float, char*), float value) {
  // Prefilled so that a formatter that writes nothing fails the comparison.
  char text[kFormatterCapacity] = "untouched";
  format(value, text);
  return text;
}

std::string rateText(float value, bool sync) {
  char text[kFormatterCapacity] = "untouched";
  formatPhaserRate(value, text, sync);
  return text;
}

TEST(PhaserLaws, Texts) {
  // Range shows 200 Hz at 0 and 2000 Hz at 1, and a value past either end shows that end.
  const struct {
    void (*format)(float, char*);
    float value;
    const char* text;
  } cases[] = {
      {formatPhaserRange, 0.0f, "200 Hz"},   {formatPhaserRange, 0.06f, "300 Hz"},
      {formatPhaserRange, 0.52f, "1100 Hz"}, {formatPhaserRange, 1.0f, "2000 Hz"},
      {formatPhaserRange, 4.0f, "2000 Hz"},  {formatPhaserRange, -1.0f, "200 Hz"},
      {formatStages, 0.0f, "2"},             {formatStages, 0.19f, "2"},
      {formatStages, 0.45f, "6"},            {formatStages, 0.99f, "10"},
      {formatStages, 1.0f, "12"},            {formatStages, 1.5f, "12"},
      {formatStages, -3.0f, "2"},            {formatStages, kNaN, "6"},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.format, c.value), c.text) << c.value;

  // Free rates are v² · 9.99 + 0.01 Hz: 0.1379 gives 0.200 and 0.3 gives 0.909, shown "0.91 Hz".
  // Synced texts run from 8/1 at 0 to 1/32T at 1.
  const struct {
    float value;
    bool sync;
    const char* text;
  } rates[] = {{0.1379f, false, "0.20 Hz"}, {0.0f, false, "0.01 Hz"}, {0.3f, false, "0.91 Hz"},
               {1.0f, false, "10.00 Hz"},   {2.0f, false, "10.00 Hz"}, {kNaN, false, "0.20 Hz"},
               {0.0f, true, "8/1"},         {0.5f, true, "1/2T"},      {1.0f, true, "1/32T"},
               {0.1379f, true, "4/1"},      {-1.0f, true, "8/1"}};
  for (const auto& c : rates) EXPECT_EQ(rateText(c.value, c.sync), c.text) << c.value << " " << c.sync;
}

// The stage count never leaves 2..12, whatever a preset stored.
TEST(PhaserLaws, StageCountAndRangeFactor) {
  const struct {
    float value;
    int32_t stages;
  } stages[] = {{0.0f, 2},  {0.2f, 4},   {0.5f, 6},  {0.79f, 8}, {0.8f, 10},
                {1.0f, 12}, {1.5f, 12},  {7.0f, 12}, {-0.5f, 2}, {kNaN, 6},
                {std::numeric_limits<float>::infinity(), 12}};
  // The count steps by two: 0.79 gives 8 and 0.8 gives 10.
  for (const auto& c : stages) EXPECT_EQ(stageCount(c.value), c.stages) << c.value;

  // The factor is 2 + 18 · v, clamped, so 0.5 gives 11 and 9 gives 20.
  EXPECT_EQ(rangeFactor(0.0f), 2.0f);
  EXPECT_EQ(rangeFactor(1.0f), 20.0f);
  EXPECT_EQ(rangeFactor(0.5f), 11.0f);
  EXPECT_EQ(rangeFactor(9.0f), 20.0f);
}

TEST(PhaserLaws, Rates) {
  EXPECT_NEAR(rateHz(0.1379f, false, k120In4), 0.2f, 1e-4f);
  // The left side puts 0.9 times the right's value through the same square law.
  const float left = 0.9f * 0.1379f;
  EXPECT_EQ(leftRateHz(0.1379f, false, k120In4), left * left * 9.99f + 0.01f);
  EXPECT_EQ(rateHz(1.0f, false, k120In4), 10.0f);
  EXPECT_EQ(rateHz(0.0f, false, k120In4), 0.01f);
  // Synced at 120 BPM in 4/4, 0.5 picks "1/2T" (1.5 Hz); the left side's
  // 0.45 picks the longer "1/2D".
  EXPECT_NEAR(rateHz(0.5f, true, k120In4), 1.5f, 1e-5f);
  EXPECT_NEAR(leftRateHz(0.5f, true, k120In4), 1.0f / 1.5f, 1e-5f);
  // At 120 BPM a 32nd lasts 1/16 s and its triplet 1/24 s, so 24 Hz.
  EXPECT_NEAR(rateHz(1.0f, true, k120In4), 24.0f, 1e-4f);
  EXPECT_EQ(rateHz(3.0f, false, k120In4), 10.0f);
}

TEST(PhaserLaws, FeedbackAndDepthTargetsAreHeld) {
  EXPECT_EQ(feedback(0.3f), 0.3f);
  EXPECT_EQ(feedback(5.0f), 1.0f);
  EXPECT_EQ(feedback(-2.0f), 0.0f);
  EXPECT_EQ(feedback(kNaN), 0.5f);
  EXPECT_EQ(depth(1.7f), 1.0f);
  EXPECT_EQ(depth(kNaN), 0.5f);
}

}  // namespace
}  // namespace hv::phaser
