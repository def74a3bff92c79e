/*
 * Tests a stereo ladder filter that is set up through its public fields (warp, feedbackGain,
 * outputGain, the stored previous inputs and the stage states) and whose process call filters a
 * left and a right sample in place. Each test sets the fields, feeds samples and reads the outputs
 * or states back. The tests cover the small-signal response against a four-pole loop model, the
 * saturation that scales the input, bounded self-oscillation above a feedback of four, decay to
 * exact zero, a cut-off held below half the rate, and recovery from non-finite samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "dsp/CutoffFraction.h"
#include "dsp/LadderFilter.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"

namespace hv {
namespace {

constexpr double kRate = 44100.0;

LadderFilter ladderAt(float cutoffHz, float feedback, float outputGain = 1.0f) {
  LadderFilter ladder;
  ladder.warp = trapezoidalWarp(cutoffHz / static_cast<float>(kRate));
  ladder.feedbackGain = feedback;
  ladder.outputGain = outputGain;
  return ladder;
}

// The curve is even and exactly 1 at zero. It matches tanh at 1 to within 1e-5 and settles at 1/15
// for large inputs, even at 1e30.
TEST(LadderFilter, SaturationCurve) {
  EXPECT_EQ(ladderSaturation(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(ladderSaturation(1.0f), 1051.0f / 1380.0f);
  EXPECT_NEAR(ladderSaturation(1.0f), std::tanh(1.0), 1e-5);
  EXPECT_EQ(ladderSaturation(-2.0f), ladderSaturation(2.0f));
  EXPECT_NEAR(ladderSaturation(1.0e4f), 1.0f / 15.0f, 1e-6f);
  EXPECT_NEAR(ladderSaturation(1.0e30f), 1.0f / 15.0f, 1e-6f);
}

TEST(LadderFilter, SmallSignalsFollowTheFourPoleLoop) {
  // Linear for small inputs: P / (1 + k P), P four one-poles 1 / (1 + s).
  const double g = std::tan(test::kPi * 1000.0 / kRate);
  for (float k : {0.0f, 2.0f, 3.5f}) {
    for (double hz : {100.0, 1000.0, 3000.0}) {
      LadderFilter ladder = ladderAt(1000.0f, k, 1.122018f);
      // Each one-pole is 1/(1+s) on the warped axis built from the same tangent as the warp. The
      // loop is divided by 1 + kP and scaled by the output gain.
      const std::complex<double> p = std::pow(1.0 / (1.0 + test::warpedAxis(hz, kRate, g)), 4);
      const double expected = 1.122018 * std::abs(p / (1.0 + static_cast<double>(k) * p));
      const double measured = test::measuredGain(
          [&](float x) {
            float right = x;
            // x comes back as the filtered left sample. The right lane got the same input, so it
            // must come out identical.
            ladder.process(x, right);
            EXPECT_EQ(right, x);
            return x;
          },
          hz, kRate, 20000, 1e-3);
      EXPECT_NEAR(measured, expected, expected * 0.005) << "k " << k << " at " << hz << " Hz";
    }
  }
}

TEST(LadderFilter, FirstSampleIsScaledByTheSaturationOfTheAveragedInput) {
  LadderFilter ladder = ladderAt(2000.0f, 0.0f, 2.0f);
  // The stored previous left and the input are both 1, so their average is 1 and the gain is
  // saturation(1) = 1051/1380. With no feedback the output is 2 × (g/(1+g))^4 × 1051/1380.
  ladder.previousLeft = 1.0f;
  float left = 1.0f;
  float right = 0.0f;
  ladder.process(left, right);
  const float g = ladder.warp;
  const float stage = g / (1.0f + g);
  EXPECT_NEAR(left, 2.0f * std::pow(stage, 4.0f) * (1051.0f / 1380.0f), 1e-6f);
  // The stored previous inputs take the raw new samples, 1 and 0, not the filtered ones.
  EXPECT_EQ(ladder.previousLeft, 1.0f);
  EXPECT_EQ(ladder.previousRight, 0.0f);
}

// Peak and late energy of the ringing after an impulse.
struct Ringing {
  float peak = 0.0f;
  double lateEnergy = 0.0;
};

// The filter is taken by value, so the caller's copy keeps its state. The right lane gets the
// negated impulse, and late energy sums the squared left output over the last 4410 samples, a
// tenth of a second here.
Ringing ringAfterImpulse(LadderFilter ladder, int samples) {
  Ringing ringing;
  for (int i = 0; i < samples; ++i) {
    float left = i == 0 ? 1.0f : 0.0f;
    float right = -left;
    ladder.process(left, right);
    EXPECT_TRUE(std::isfinite(left)) << "at " << i;
    EXPECT_FALSE(test::isDenormal(left)) << "at " << i;
    ringing.peak = std::fmax(ringing.peak, std::fabs(left));
    if (i >= samples - 4410) ringing.lateEnergy += static_cast<double>(left) * left;
  }
  return ringing;
}

TEST(LadderFilter, FeedbackAboveFourSelfOscillatesWithinBounds) {
  // The feedback and output gain that resonance 1 and 0.45 give.
  const Ringing oscillating = ringAfterImpulse(ladderAt(1000.0f, 4.4444447f, 3.622018f), 88200);
  // After two seconds the loop still carries energy but peaks below 30. A feedback of 2 rings down
  // to exactly zero.
  EXPECT_GT(oscillating.lateEnergy, 100.0);
  EXPECT_LT(oscillating.peak, 30.0f);
  LadderFilter decaying = ladderAt(1000.0f, 2.0f, 2.247018f);
  const Ringing decayed = ringAfterImpulse(decaying, 88200);
  EXPECT_EQ(decayed.lateEnergy, 0.0);
}

TEST(LadderFilter, SilenceStaysZeroAndStatesDecayToExactZero) {
  LadderFilter ladder = ladderAt(500.0f, 2.0f);
  float left = 0.0f;
  float right = 0.0f;
  ladder.process(left, right);
  EXPECT_EQ(left, 0.0f);
  EXPECT_EQ(right, 0.0f);
  left = right = 1.0f;
  for (int i = 0; i < 100000; ++i) {
    ladder.process(left, right);
    left = right = 0.0f;
  }
  // After 100000 silent samples, every stage of both lanes holds an exact zero, not a denormal
  // remainder.
  for (float s : ladder.stageLeft) EXPECT_EQ(s, 0.0f);
  for (float s : ladder.stageRight) EXPECT_EQ(s, 0.0f);
}

TEST(LadderFilter, CutOffHeldBelowHalfTheRateStaysBounded) {
  // Half the rate is where 20 kHz lands at 40 kHz; the singular tangent there
  // would give a warp of about -2e7.
  EXPECT_EQ(trapezoidalWarp(0.5f), trapezoidalWarp(kMaxCutoffFraction));
  EXPECT_GT(trapezoidalWarp(0.5f), 0.0f);
  struct Case {
    float feedback;
    float outputGain;
    float bound;
  };
  for (const Case& c : {Case{0.0f, 1.122018f, 2.0f}, Case{4.4444447f, 3.622018f, 30.0f}}) {
    LadderFilter ladder;
    ladder.feedbackGain = c.feedback;
    ladder.outputGain = c.outputGain;
    test::Noise noise;
    float peak = 0.0f;
    float statePeak = 0.0f;
    for (int i = 0; i < 64000; ++i) {
      // 0.625 is clamped like 0.5 to the largest allowed fraction. The warp is rewritten before
      // every sample.
      ladder.warp = trapezoidalWarp(0.625f);  // 20 kHz at 32 kHz
      float left = noise.next();
      float right = noise.next();
      ladder.process(left, right);
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << "feedback " << c.feedback;
      peak = std::fmax(peak, std::fmax(std::fabs(left), std::fabs(right)));
      for (float state : ladder.stageLeft) statePeak = std::fmax(statePeak, std::fabs(state));
    }
    EXPECT_LT(peak, c.bound) << "feedback " << c.feedback;
    // With the singular warp the output still looks sane, but the states
    // follow an undamped random walk that only shows after minutes.
    EXPECT_LT(statePeak, 40.0f) << "feedback " << c.feedback;
  }
}

TEST(LadderFilter, RecoversFromANonFiniteSample) {
  for (float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    LadderFilter ladder = ladderAt(3000.0f, 3.0f, 2.0f);
    test::Noise noise;
    float left = bad;
    float right = bad;
    // Both lanes meet the bad sample at once, and every later output must be finite.
    ladder.process(left, right);
    for (int i = 0; i < 1000; ++i) {
      left = noise.next();
      right = noise.next();
      ladder.process(left, right);
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << bad << " then sample " << i;
    }
  }
}

}  // namespace
}  // namespace hv
