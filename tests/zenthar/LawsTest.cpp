/*
 * Pins Zenthar's scalar laws: the sweep factor, the depth map, the held cut-off fraction and the
 * ladder's gains at the ends of the resonance.
 */
#include <gtest/gtest.h>

#include "dsp/CutoffFraction.h"
#include "effects/zenthar/AutoFilter.h"
#include "effects/zenthar/CutoffSweep.h"
#include "effects/zenthar/Parameters.h"
#include "tests/dsp/Response.h"

namespace hv::zenthar {
namespace {

TEST(ZentharLaws, SweepFactor) {
  struct Case {
    float cut;
    float d;
    float h;
    float expected;
  };
  // The cases fit cut·(1 − |d|·(1 − h)) for positive d and cut·(1 − |d|·h) for negative d. For
  // example, 0.8, 0.5, 0 gives 0.8·0.5 = 0.4.
  const Case cases[] = {{1.0f, 0.0f, 0.3f, 1.0f},  {1.0f, 1.0f, 0.3f, 0.3f},
                        {1.0f, -1.0f, 0.3f, 0.7f}, {0.8f, 0.5f, 0.0f, 0.4f},
                        {0.8f, 0.5f, 1.0f, 0.8f},  {0.8f, -0.5f, 1.0f, 0.4f},
                        {0.8f, -0.5f, 0.0f, 0.8f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(sweepFactor(c.cut, c.d, c.h), c.expected) << c.cut << " " << c.d << " " << c.h;
  EXPECT_EQ(depth(0.5f), 0.0f);
  EXPECT_EQ(depth(1.0f), 1.0f);
  EXPECT_EQ(depth(0.0f), -1.0f);
}

TEST(ZentharLaws, CutOffFractionIsHeldBelowHalfTheRateOnlyWhereItReachesIt) {
  // EQ holds because the law's result matches the plain float division exactly.
  EXPECT_EQ(cutoffFraction(1.0f, 44100.0f), 20000.0f / 44100.0f);
  EXPECT_EQ(cutoffFraction(0.0f, 44100.0f), 20.0f / 44100.0f);
  for (float rate : test::kUsualRates)
    EXPECT_EQ(cutoffFraction(1.0f, rate), 20000.0f / rate) << rate;
  for (float rate : test::kLowRates)
    EXPECT_EQ(cutoffFraction(1.0f, rate), kMaxCutoffFraction) << rate;
  // The held cap is 0.49, which the low rates hit at Cut 1.
  EXPECT_EQ(kMaxCutoffFraction, 0.49f);
}

TEST(ZentharLaws, ResonanceGivesTheLadderGains) {
  // Feedback at full resonance is compared exactly, as the float nearest 40/9; the output gain is
  // compared within float tolerance.
  EXPECT_EQ(ladderFeedback(1.0f), 4.4444447f);
  EXPECT_FLOAT_EQ(ladderOutputGain(1.0f), 3.622018f);
  EXPECT_EQ(ladderFeedback(0.0f), 0.0f);
  EXPECT_EQ(ladderOutputGain(0.0f), 1.122018f);
}

}  // namespace
}  // namespace hv::zenthar
