/*
 * Tests Kelvor's tilt section on its own, calling process with a sample, the pivot as a fraction
 * of the sample rate, and the tilt from -1 to 1. A tilt of zero, or a filter whose range was never
 * set, must return each sample bit for bit. Otherwise the coefficients must derive from 1.4 times
 * the pivot, and the measured gain must match the closed form in TiltResponse.h. The tests also
 * cover bounded output at the top pivot and recovery after NaN or infinite input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects/kelvor/Parameters.h"
#include "effects/kelvor/TiltFilter.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"
#include "tests/kelvor/TiltResponse.h"

namespace hv::kelvor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sets the rate and the tilt range directly on the fields; without the range the filter leaves
// every sample unchanged.
TiltFilter tiltAt(float rate) {
  TiltFilter filter;
  filter.sampleRate = rate;
  filter.rangeDb = kTiltRangeDb;
  return filter;
}

TEST(KelvorTilt, NoTiltPassesEverySampleUnchanged) {
  for (float pivot : {500.0f, 2500.0f}) {
    TiltFilter filter = tiltAt(44100.0f);
    TiltFilter unset;  // before the first setSampleRate: no range yet
    test::Noise noise;
    for (int i = 0; i < 5000; ++i) {
      const float x = noise.next();
      // Exact equality: no tilt must leave each sample's bits alone, not merely come close.
      ASSERT_EQ(filter.process(x, pivot / 44100.0f, 0.0f), x);
      ASSERT_EQ(unset.process(x, pivot / 44100.0f, 1.0f), x);
    }
  }
}

TEST(KelvorTilt, CoefficientsComeFromOnePointFourTimesThePivot) {
  TiltFilter filter = tiltAt(44100.0f);
  // A single call is enough for the coefficients to be computed; at 1400 Hz, b0 ≈ 17593 / 141096 ≈
  // 0.1247 and b1 ≈ 0.8753, which sum to 1, so the low part passes DC at unity.
  filter.process(0.0f, 1000.0f / 44100.0f, 0.0f);
  const double w = 2.0 * test::kPi * 1400.0;
  EXPECT_NEAR(filter.b0, 2.0 * w / (w + 3.0 * 44100.0), 1e-6);
  EXPECT_NEAR(filter.b1, (3.0 * 44100.0 - w) / (w + 3.0 * 44100.0), 1e-6);
}

TEST(KelvorTilt, FullTiltFollowsTheOnePoleSplit) {
  constexpr double kRate = 44100.0;
  // Boost, cut and half tilt at four frequencies, each with a fresh filter and within 0.2% of the
  // closed form.
  for (double t : {1.0, -1.0, 0.5}) {
    for (double hz : {30.0, 1000.0, 5000.0, 20000.0}) {
      TiltFilter filter = tiltAt(static_cast<float>(kRate));
      const double measured = test::measuredGain(
          [&](float x) { return filter.process(x, 1000.0f / 44100.0f, static_cast<float>(t)); }, hz,
          kRate);
      const double expected = tiltResponse(hz, kRate, 1000.0, t);
      EXPECT_NEAR(measured, expected, expected * 0.002) << "tilt " << t << " at " << hz << " Hz";
    }
  }
}

TEST(KelvorTilt, FullTiltGivesTwelveDecibelsBelowButAboutSixAtTheTop) {
  TiltFilter low = tiltAt(44100.0f);
  const double lowDb = test::decibels(test::measuredGain(
      [&](float x) { return low.process(x, 1000.0f / 44100.0f, 1.0f); }, 30.0, 44100.0));
  EXPECT_NEAR(lowDb, 12.0, 0.2);
  TiltFilter high = tiltAt(44100.0f);
  const double highDb = test::decibels(test::measuredGain(
      [&](float x) { return high.process(x, 1000.0f / 44100.0f, 1.0f); }, 20000.0, 44100.0));
  EXPECT_GT(highDb, -7.0);
  EXPECT_LT(highDb, -5.0);
}

TEST(KelvorTilt, TopPivotStaysFiniteAndBoundedAtEveryRate) {
  for (float rate : {22050.0f, 32000.0f, 44100.0f, 192000.0f}) {
    for (float t : {1.0f, -1.0f}) {
      TiltFilter filter = tiltAt(rate);
      const float fc = pivotHz(1.0f) / rate;
      const float peak = test::noisePeak(
          [&](float& left, float&) { left = filter.process(left, fc, t); }, int(rate));
      EXPECT_LT(peak, 8.0f) << rate << " tilt " << t;
    }
  }
}

// After one NaN or infinite sample, the next thousand outputs must all be finite, so no bad value
// may stay in the filter's state.
TEST(KelvorTilt, RecoversFromANonFiniteSample) {
  for (float bad : {kNaN, std::numeric_limits<float>::infinity()}) {
    TiltFilter filter = tiltAt(48000.0f);
    filter.process(bad, 0.02f, 1.0f);
    test::Noise noise;
    for (int i = 0; i < 1000; ++i)
      ASSERT_TRUE(std::isfinite(filter.process(noise.next(), 0.02f, 1.0f))) << bad << " then " << i;
  }
}

}  // namespace
}  // namespace hv::kelvor
