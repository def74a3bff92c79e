#include <gtest/gtest.h>

#include <limits>

#include "dsp/CutoffFraction.h"
#include "dsp/StateVariableFilter.h"
#include "effects/zenthar/Formatters.h"
#include "effects/zenthar/Laws.h"
#include "tests/dsp/FormatterText.h"
#include "tests/dsp/Response.h"

namespace hv::zenthar {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ZentharLaws, TypeSwitchPositionsAndTheirTexts) {
  struct Case {
    float value;
    FilterType type;
    int32_t mode;
    const char* text;
  };
  // The five switch positions, and values just either side of a boundary.
  const Case cases[] = {{0.0f, FilterType::kLowPass24, kSvfLowPass, "LP24"},
                        {0.25f, FilterType::kLowPass12, kSvfLowPass, "LP12"},
                        {0.5f, FilterType::kHighPass, kSvfHighPass, "HP"},
                        {0.75f, FilterType::kBandPass, kSvfBandPass, "BP"},
                        {1.0f, FilterType::kNotch, kSvfNotch, "Notch"},
                        {0.19999f, FilterType::kLowPass24, kSvfLowPass, "LP24"},
                        {0.2f, FilterType::kLowPass12, kSvfLowPass, "LP12"},
                        {0.79999f, FilterType::kBandPass, kSvfBandPass, "BP"}};
  for (const Case& c : cases) {
    EXPECT_EQ(filterType(c.value), c.type) << c.value;
    if (c.type != FilterType::kLowPass24) {
      EXPECT_EQ(stateVariableMode(c.type), c.mode) << c.value;
    }
    EXPECT_EQ(test::formatted(formatFilterType, c.value), c.text) << c.value;
  }
}

TEST(ZentharLaws, SweepFactor) {
  struct Case {
    float cut;
    float d;
    float h;
    float expected;
  };
  const Case cases[] = {{1.0f, 0.0f, 0.3f, 1.0f},  {1.0f, 1.0f, 0.3f, 0.3f},
                        {1.0f, -1.0f, 0.3f, 0.7f}, {0.8f, 0.5f, 0.0f, 0.4f},
                        {0.8f, 0.5f, 1.0f, 0.8f},  {0.8f, -0.5f, 1.0f, 0.4f},
                        {0.8f, -0.5f, 0.0f, 0.8f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(sweepFactor(c.cut, c.d, c.h), c.expected) << c.cut << " " << c.d << " " << c.h;
  EXPECT_EQ(depth(0.5f), 0.0f);
  EXPECT_EQ(depth(1.0f), 1.0f);
  EXPECT_EQ(depth(0.0f), -1.0f);
  // Held: the sweep never leaves 0..1 of the cut-off knob.
  EXPECT_EQ(depth(3.0f), 1.0f);
  EXPECT_EQ(depth(kNaN), 0.0f);
  EXPECT_EQ(cutValue(-1.0f), 0.0f);
  EXPECT_EQ(cutValue(kNaN), 1.0f);
}

TEST(ZentharLaws, CutOffFractionIsHeldBelowHalfTheRateOnlyWhereItReachesIt) {
  EXPECT_EQ(cutoffFraction(1.0f, 44100.0f), 20000.0f / 44100.0f);
  EXPECT_EQ(cutoffFraction(0.0f, 44100.0f), 20.0f / 44100.0f);
  for (float rate : test::kUsualRates)
    EXPECT_EQ(cutoffFraction(1.0f, rate), 20000.0f / rate) << rate;
  for (float rate : test::kLowRates)
    EXPECT_EQ(cutoffFraction(1.0f, rate), kMaxCutoffFraction) << rate;
  EXPECT_EQ(kMaxCutoffFraction, 0.49f);
}

TEST(ZentharLaws, ResonanceGivesTheLadderGains) {
  EXPECT_EQ(ladderFeedback(resonance(1.0f)), 4.4444447f);
  EXPECT_FLOAT_EQ(ladderOutputGain(resonance(1.0f)), 3.622018f);
  EXPECT_EQ(ladderFeedback(resonance(0.0f)), 0.0f);
  EXPECT_EQ(ladderOutputGain(resonance(0.0f)), 1.122018f);
  // Held: a negative resonance would feed back positively.
  EXPECT_EQ(ladderFeedback(resonance(-0.5f)), 0.0f);
  EXPECT_EQ(ladderFeedback(resonance(2.0f)), 4.4444447f);
  EXPECT_EQ(ladderFeedback(resonance(kNaN)), 0.0f);
}

TEST(ZentharLaws, Rates) {
  const HostTempo tempo{120.0f, 4};
  EXPECT_FLOAT_EQ(lfoRateHz(0.0f, false, tempo), 0.01f);
  EXPECT_FLOAT_EQ(lfoRateHz(1.0f, false, tempo), 20.0f);
  EXPECT_FLOAT_EQ(lfoRateHz(0.0f, true, tempo), 1.0f / 16.0f);
  EXPECT_FLOAT_EQ(lfoRateHz(kNaN, false, tempo), 0.01f);
  EXPECT_FLOAT_EQ(lfoRateHz(9.0f, false, tempo), 20.0f);
  EXPECT_FLOAT_EQ(lfoIncrement(2.0f, 48000.0f), 2.0f / 48000.0f * 6.2831855f);
  EXPECT_TRUE(syncOn(0.5f));
  EXPECT_FALSE(syncOn(0.0f));
}

}  // namespace
}  // namespace hv::zenthar
