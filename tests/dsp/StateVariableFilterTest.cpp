/*
 * Tests of StateVariableFilter against the bilinear transform of analogue prototypes: each mode's
 * measured gain at three frequencies must match |H| of its prototype at the warped frequency.
 * Further tests pin the gain at the cut-off and keep the coefficients when the mode is outside the
 * list. They also check that silence and a decaying tail end at exact zero, and that a cut-off at
 * half the rate is held below it and stays bounded under noise. The last test checks that a NaN or
 * infinite sample does not stay in the filter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "dsp/CutoffFraction.h"
#include "dsp/StateVariableFilter.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"

namespace hv {
namespace {

using Complex = std::complex<double>;

constexpr double kRate = 44100.0;
constexpr double kCutoffHz = 1000.0;

// Maps resonance 0..1 to Q 0.5..10; for example, 0.5 gives 0.5² × 9.5 + 0.5 = 2.875.
double qOf(float resonance) { return resonance * resonance * 9.5 + 0.5; }

// The analogue prototypes, s normalised to the cut-off; the shelves move
// their own corner by sqrt(A), which these forms include.
Complex prototype(int mode, Complex s, double q, double a) {
  // The shared denominator s² + s/Q + 1 reduces to j/Q at s = j, which sets the anchors at the
  // cut-off: the low-pass and band-pass reach Q there.
  const Complex d = s * s + s / q + 1.0;
  switch (mode) {
    case kSvfLowPass:
      return 1.0 / d;
    case kSvfHighPass:
      return s * s / d;
    case kSvfBandPass:
      return s / d;
    case kSvfNotch:
      return (s * s + 1.0) / d;
    case kSvfPeak:
      return (s * s - 1.0) / d;
    case kSvfAllPass:
      return (s * s - s / q + 1.0) / d;
    case kSvfBell: {
      const double qa = q * a;
      // The bell's denominator uses Q × a, so at s = j the gain is (a/Q) / (1/(Q a)) = a², and far
      // from the cut-off it goes to 1.
      return (s * s + s * a / q + 1.0) / (s * s + s / qa + 1.0);
    }
    case kSvfLowShelf:
      // At s → 0 the low shelf gives a × a / 1 = a², and at large s it gives a × s² / (a s²) = 1.
      return a * (s * s + std::sqrt(a) * s / q + a) / (a * s * s + std::sqrt(a) * s / q + 1.0);
    default:
      // The high shelf, the default, gives a × 1 / a = 1 at s → 0 and a × a at large s.
      return a * (a * s * s + std::sqrt(a) * s / q + 1.0) / (s * s + std::sqrt(a) * s / q + a);
  }
}

double filteredGain(int mode, float resonance, float a, double hz) {
  StateVariableFilter filter;
  filter.mode = mode;
  filter.gain = a;
  filter.sqrtGain = std::sqrt(a);
  // gain and sqrtGain are set by hand here, and the cut-off is passed as a fraction of the rate,
  // 1000 / 44100.
  filter.setCoefficients(static_cast<float>(kCutoffHz / kRate), resonance);
  return test::measuredGain(
      [&](float x) {
        // x is filtered in place and returned. The right channel gets the negated input and must
        // come out as the exact negation of the filtered left, so both channels run the same
        // arithmetic.
        float right = -x;
        filter.process(x, right);
        EXPECT_EQ(right, -x);
        return x;
      },
      hz, kRate);
}

TEST(StateVariableFilter, EveryModeFollowsItsAnalogueResponse) {
  struct Case {
    int mode;
    float resonance;
    float a;
  };
  const Case cases[] = {
      {kSvfLowPass, 0.0f, 1.0f},  {kSvfLowPass, 1.0f, 1.0f},  {kSvfHighPass, 0.5f, 1.0f},
      {kSvfBandPass, 1.0f, 1.0f}, {kSvfNotch, 0.3f, 1.0f},    {kSvfPeak, 0.6f, 1.0f},
      {kSvfAllPass, 0.2f, 1.0f},  {kSvfBell, 0.5f, 2.0f},     {kSvfBell, 0.5f, 0.5f},
      {kSvfLowShelf, 0.0f, 2.0f}, {kSvfHighShelf, 0.0f, 2.0f}};
  for (const Case& c : cases) {
    for (double hz : {250.0, 1000.0, 4000.0}) {
      // The warp g = tan(π × 1000 / 44100) normalises the axis so that the cut-off lands at s = j.
      const Complex s = test::warpedAxis(hz, kRate, std::tan(test::kPi * kCutoffHz / kRate));
      const double expected = std::abs(prototype(c.mode, s, qOf(c.resonance), c.a));
      // The absolute 0.002 covers cases whose expected gain is near 0, such as the notch at 1000
      // Hz; the 0.2 % covers large gains.
      EXPECT_NEAR(filteredGain(c.mode, c.resonance, c.a, hz), expected, 0.002 + expected * 0.002)
          << "mode " << c.mode << " resonance " << c.resonance << " at " << hz << " Hz";
    }
  }
}

TEST(StateVariableFilter, AnchorsAtTheCutOff) {
  // Q at the cut-off for the low-pass and the band signal; the notch cancels
  // it; the bell lifts it by A * A; the shelves reach A * A on their side.
  EXPECT_NEAR(filteredGain(kSvfLowPass, 0.0f, 1.0f, kCutoffHz), 0.5, 0.002);
  // Resonance 1 gives Q 10; the tolerance is wider because the gain is twenty times larger.
  EXPECT_NEAR(filteredGain(kSvfLowPass, 1.0f, 1.0f, kCutoffHz), 10.0, 0.03);
  EXPECT_NEAR(filteredGain(kSvfBandPass, 0.0f, 1.0f, kCutoffHz), 0.5, 0.002);
  EXPECT_NEAR(filteredGain(kSvfBandPass, 1.0f, 1.0f, kCutoffHz), 10.0, 0.03);
  EXPECT_LT(filteredGain(kSvfNotch, 0.5f, 1.0f, kCutoffHz), 0.002);
  EXPECT_NEAR(filteredGain(kSvfBell, 0.5f, 2.0f, kCutoffHz), 4.0, 0.01);
  EXPECT_NEAR(filteredGain(kSvfLowShelf, 0.0f, 2.0f, 20.0), 4.0, 0.01);
  EXPECT_NEAR(filteredGain(kSvfHighShelf, 0.0f, 2.0f, 20.0), 1.0, 0.01);
  EXPECT_NEAR(filteredGain(kSvfHighShelf, 0.0f, 2.0f, 18000.0), 4.0, 0.05);
}

// Modes 9 and -1 leave every coefficient as the earlier high-pass call set it, even though cut-off
// and resonance changed.
TEST(StateVariableFilter, ModeOutsideTheListKeepsTheCoefficients) {
  for (int32_t badMode : {9, -1}) {
    StateVariableFilter filter;
    filter.mode = kSvfHighPass;
    filter.setCoefficients(0.1f, 0.5f);
    const StateVariableFilter before = filter;
    filter.mode = badMode;
    filter.setCoefficients(0.3f, 1.0f);
    EXPECT_EQ(filter.a1, before.a1);
    EXPECT_EQ(filter.a2, before.a2);
    EXPECT_EQ(filter.a3, before.a3);
    EXPECT_EQ(filter.m0, before.m0);
    EXPECT_EQ(filter.m1, before.m1);
    EXPECT_EQ(filter.m2, before.m2);
  }
}

// A zero frame gives exact zeros. The impulse (1, -1) followed by zeros must never produce a
// denormal output, and after 100000 samples all eight states must be exactly 0.
TEST(StateVariableFilter, SilenceStaysZeroAndATailDecaysToExactZero) {
  StateVariableFilter filter;
  filter.setCoefficients(0.02f, 0.5f);
  float left = 0.0f;
  float right = 0.0f;
  filter.process(left, right);
  EXPECT_EQ(left, 0.0f);
  EXPECT_EQ(right, 0.0f);
  left = 1.0f;
  right = -1.0f;
  for (int i = 0; i < 100000; ++i) {
    filter.process(left, right);
    ASSERT_FALSE(test::isDenormal(left) || test::isDenormal(right)) << "at " << i;
    left = right = 0.0f;
  }
  for (float state : {filter.ic1Left, filter.ic2Left, filter.ic1Right, filter.ic2Right,
                      filter.bandLeft, filter.lowLeft, filter.bandRight, filter.lowRight})
    EXPECT_EQ(state, 0.0f);
}

TEST(StateVariableFilter, CutOffAtHalfTheRateIsHeldJustBelowIt) {
  StateVariableFilter atHalf;
  StateVariableFilter atLimit;
  atHalf.setCoefficients(0.5f, 0.0f);
  // A fraction of 0.5 gives the same a1 and a2 as kMaxCutoffFraction, so it is held there, and a2
  // stays positive.
  atLimit.setCoefficients(kMaxCutoffFraction, 0.0f);
  EXPECT_EQ(atHalf.a1, atLimit.a1);
  EXPECT_EQ(atHalf.a2, atLimit.a2);
  EXPECT_GT(atHalf.a2, 0.0f);
  // 20 kHz at 44.1 kHz lies below the hold and is warped as given.
  const float fraction = 20000.0f / 44100.0f;
  EXPECT_EQ(trapezoidalWarp(fraction), std::tan(fraction * 3.1415927f));
  // NaN and negative fractions both become 0.
  EXPECT_EQ(limitCutoffFraction(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(limitCutoffFraction(-0.1f), 0.0f);

  for (int mode : {kSvfLowPass, kSvfHighPass, kSvfBandPass, kSvfNotch}) {
    for (float resonance : {0.0f, 1.0f}) {
      StateVariableFilter filter;
      filter.mode = mode;
      test::Noise noise;
      float peak = 0.0f;
      float statePeak = 0.0f;
      for (int i = 0; i < 64000; ++i) {
        // Coefficients are set again on every sample while 64000 noise frames run through each
        // mode at both ends of the resonance range. Outputs must stay finite and below 40, and the
        // left states below 100.
        filter.setCoefficients(0.5f, resonance);
        float left = noise.next();
        float right = noise.next();
        filter.process(left, right);
        ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << "mode " << mode << " at " << i;
        peak = std::fmax(peak, std::fmax(std::fabs(left), std::fabs(right)));
        statePeak =
            std::fmax(statePeak, std::fmax(std::fabs(filter.ic1Left), std::fabs(filter.ic2Left)));
      }
      EXPECT_LT(peak, 40.0f) << "mode " << mode << ", resonance " << resonance;
      // With the singular warp the output still looks sane, but the states
      // follow an undamped random walk that only shows after minutes.
      EXPECT_LT(statePeak, 100.0f) << "mode " << mode << ", resonance " << resonance;
    }
  }
}

// After 100 noise frames, one NaN or infinite left sample is fed in. The next 1000 noise frames
// must then be finite on both channels.
TEST(StateVariableFilter, RecoversFromANonFiniteSample) {
  for (float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    StateVariableFilter filter;
    filter.setCoefficients(0.05f, 0.7f);
    test::Noise noise;
    for (int i = 0; i < 100; ++i) {
      float left = noise.next();
      float right = noise.next();
      filter.process(left, right);
    }
    float left = bad;
    float right = 0.5f;
    filter.process(left, right);
    for (int i = 0; i < 1000; ++i) {
      left = noise.next();
      right = noise.next();
      filter.process(left, right);
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << bad << " then sample " << i;
    }
  }
}

}  // namespace
}  // namespace hv
