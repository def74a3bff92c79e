/*
 * Tests of ParamSmoother, flushed and the bypass helpers. A smoother's first process, and the step
 * after setSampleRate or any jump request (NaN included), lands on the target. Other steps glide
 * with coeff, whose expected values match exp(-2π / (0.04 × rate)). flushed is checked against a
 * rule widened to double, non-finite targets are held to output 0, and bypassTarget and bypassMix
 * form a fade driven by a smoother.
 */
#include "dsp/ParamSmoother.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Signals.h"
#include "dsp/Flush.h"

namespace hv {
namespace {

TEST(ParamSmoother, FirstStepJumpsThenGlides) {
  ParamSmoother s;
  EXPECT_EQ(s.process(0.7f), 0.7f);
  const float second = s.process(0.0f);
  // 0.7 × 0.9964444 = 0.69751: starting at 0.7, one glide step toward 0 keeps coeff of the
  // distance.
  EXPECT_NEAR(second, 0.69751f, 1e-5f);
  EXPECT_FLOAT_EQ(s.coeff, 0.9964444f);
}

TEST(ParamSmoother, SampleRateChangeSetsCoefficientAndJumps) {
  ParamSmoother s;
  s.process(0.2f);
  s.process(0.9f);
  s.setSampleRate(48000.0f);
  // 40 ms is 1920 samples at 48 kHz, and exp(-2π / 1920) = 0.9967329.
  EXPECT_NEAR(s.coeff, 0.9967329f, 1e-7f);
  EXPECT_EQ(s.oneMinusCoeff, 1.0f - s.coeff);
  EXPECT_EQ(s.process(0.3f), 0.3f);
  EXPECT_NE(s.process(0.8f), 0.8f);
}

TEST(ParamSmoother, RequestedJumpAppliesToOneStepOnly) {
  ParamSmoother s;
  s.process(0.0f);
  s.jump = 1.0f;
  EXPECT_EQ(s.process(1.0f), 1.0f);
  EXPECT_LT(s.process(0.0f), 1.0f);
  EXPECT_GT(s.current, 0.99f);
  // NaN compares as non-zero, so it also triggers the one-step jump.
  s.jump = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(s.process(0.25f), 0.25f);
}

TEST(ParamSmoother, DecaysToExactZeroWithoutDenormals) {
  ParamSmoother s;
  s.process(1.0f);
  bool reachedZero = false;
  // Going from 1 toward 0, every value must be either exactly 0 or at least 1e-20, never denormal,
  // and zero must be reached within 200000 steps.
  for (int i = 0; i < 200000 && !reachedZero; ++i) {
    const float v = s.process(0.0f);
    ASSERT_FALSE(test::isDenormal(v)) << "step " << i;
    if (v != 0.0f) {
      EXPECT_GE(std::fabs(static_cast<double>(v)), 1e-20);
    }
    reachedZero = v == 0.0f;
  }
  EXPECT_TRUE(reachedZero);
}

// The float compare of the flush decides as the compare of the magnitude
// widened to double, on every float around the threshold and at the edges.
TEST(Flush, AgreesWithTheWidenedMagnitudeRule) {
  const auto widenedRule = [](float x) {
    const double magnitude = std::fabs(static_cast<double>(x));
    return magnitude < 1e-20 || !(magnitude <= FLT_MAX) ? 0.0f : x;
  };
  std::vector<float> values = {0.0f, -0.0f, FLT_MIN, 1e-30f, FLT_MAX, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
  // 1e-20 is not exact in float, so the 64 floats on each side straddle the threshold. That is
  // where a float compare against a rounded constant could disagree with the double rule.
  test::appendNeighbours(values, static_cast<float>(1e-20), 64);
  for (const float x : values) {
    for (const float signedX : {x, -x}) {
      const float expected = widenedRule(signedX);
      const float actual = flushed(signedX);
      EXPECT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected)) << signedX;
    }
  }
}

// A one-pole glide approaches its target but need not land on it.
TEST(ParamSmoother, GlideCoversItsWayInFortyMilliseconds) {
  ParamSmoother s;
  s.process(0.0f);
  float v = 0.0f;
  // 1764 samples is 40 ms at 44.1 kHz. With coeff = exp(-2π / 1764), the remaining distance is
  // exp(-2π), about 0.0019.
  for (int i = 0; i < 1764; ++i) v = s.process(1.0f);
  EXPECT_NEAR(v, 1.0f - std::exp(-6.2831855f), 2e-4f);
  for (int i = 0; i < 44100; ++i) v = s.process(1.0f);
  EXPECT_NEAR(v, 1.0f, 1e-5f);
}

TEST(ParamSmoother, NonFiniteTargetDoesNotStick) {
  ParamSmoother s;
  s.process(0.5f);
  // A NaN or infinite target outputs 0. The next glide toward 1 then starts from 0 and moves only
  // 1 - coeff, about 0.0036.
  EXPECT_EQ(s.process(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(s.process(std::numeric_limits<float>::infinity()), 0.0f);
  const float v = s.process(1.0f);
  EXPECT_GT(v, 0.0f);
  EXPECT_LT(v, 0.01f);
}

TEST(BypassFade, AnyNonZeroValueBypasses) {
  EXPECT_EQ(bypassTarget(0.0f), 0.0f);
  EXPECT_EQ(bypassTarget(0.5f), 1.0f);
  EXPECT_EQ(bypassTarget(std::numeric_limits<float>::quiet_NaN()), 1.0f);

  ParamSmoother fade;
  fade.process(0.0f);
  float m = 0.0f;
  // After 40 ms the fade stands at 1 - exp(-2π) ≈ 0.9981. bypassMix gives close to its second
  // argument near m = 1, and exactly its first at m = 0.
  for (int i = 0; i < 1764; ++i) m = fade.process(bypassTarget(1.0f));
  EXPECT_GT(m, 0.998f);
  EXPECT_NEAR(bypassMix(0.2f, 1.0f, m), 1.0f, 0.002f);
  EXPECT_EQ(bypassMix(0.2f, 1.0f, 0.0f), 0.2f);
}

}  // namespace
}  // namespace hv
