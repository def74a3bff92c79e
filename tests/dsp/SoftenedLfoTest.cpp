#include <gtest/gtest.h>

#include <cmath>

#include "dsp/SoftenedLfo.h"

namespace hv {
namespace {

TEST(SoftenedLfo, CosineGoesOutAsItIsAndLeavesTheSmootherAlone) {
  SoftenedLfo osc;
  ParamSmoother softener;
  softener.process(0.3f);
  Lfo reference{kLfoCosine, false, 0.0f, 6.2831855f * 2.0f / 44100.0f, 0.0f, 1.0f};
  // The cosine from its polynomial, to a few units in the last place.
  for (int i = 0; i < 30000; ++i) ASSERT_NEAR(osc.next(kLfoCosine, 2.0f, softener), reference.next(), 3e-7f) << i;
  EXPECT_EQ(osc.lfo.phase, reference.phase);
  EXPECT_EQ(softener.current, 0.3f);
}

// Square and falling saw are the Lfo's own values through the smoother.
TEST(SoftenedLfo, SquareAndSawAreTheLfosThroughTheSmoother) {
  for (int32_t waveform : {kLfoSquare, kLfoFallingSaw}) {
    SoftenedLfo osc;
    ParamSmoother softener;
    ParamSmoother referenceSoftener;
    Lfo reference{waveform, false, 0.0f, 6.2831855f * 7.0f / 44100.0f, 0.0f, 1.0f};
    for (int i = 0; i < 20000; ++i) {
      ASSERT_EQ(osc.next(waveform, 7.0f, softener), referenceSoftener.process(reference.next())) << i;
    }
  }
}

TEST(SoftenedLfo, SquareAndSawEdgesGlide) {
  for (int32_t waveform : {kLfoSquare, kLfoFallingSaw}) {
    SoftenedLfo osc;
    ParamSmoother softener;
    float previous = osc.next(waveform, 5.0f, softener);
    float largestStep = 0.0f;
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 44100; ++i) {
      const float h = osc.next(waveform, 5.0f, softener);
      largestStep = std::fmax(largestStep, std::fabs(h - previous));
      low = std::fmin(low, h);
      high = std::fmax(high, h);
      previous = h;
    }
    // One step of a 40 ms smoother moves at most 1 - coeff of a full jump.
    EXPECT_LE(largestStep, softener.oneMinusCoeff * 1.0001f) << waveform;
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.5f) << waveform;
  }
}

TEST(SoftenedLfo, RateFollowsTheSampleRate) {
  for (float rate : {22050.0f, 96000.0f}) {
    SoftenedLfo osc;
    osc.sampleRate = rate;
    ParamSmoother softener;
    // A quarter of a 1 Hz cosine lands halfway down.
    const int quarter = static_cast<int>(rate / 4.0f);
    float h = 0.0f;
    for (int i = 0; i <= quarter; ++i) h = osc.next(kLfoCosine, 1.0f, softener);
    EXPECT_NEAR(h, 0.5f, 1e-3f) << rate;
  }
}

TEST(SoftenedLfo, RestartBeginsAtTheTop) {
  SoftenedLfo osc;
  ParamSmoother softener;
  for (int i = 0; i < 777; ++i) osc.next(kLfoCosine, 3.0f, softener);
  osc.restart();
  EXPECT_EQ(osc.next(kLfoCosine, 3.0f, softener), 1.0f);
}

}  // namespace
}  // namespace hv
