/*
 * Drives FilterPair directly, one frame at a time. Each case measures the steady gain of a sine on
 * the left channel and compares it with pairGain, the product of the bilinear high-pass and
 * low-pass responses. The second test runs noise at low sample rates with the top cut-offs and
 * full resonance, and bounds the peak. It also checks that limitNormalisedFrequency leaves the top
 * cut-off unchanged at the usual rates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dsp/FilterWarp.h"
#include "effects/yarrowen/FilterPair.h"
#include "effects/yarrowen/Parameters.h"
#include "tests/dsp/Response.h"
#include "tests/yarrowen/PairResponse.h"

namespace hv::yarrowen {
namespace {

TEST(YarrowenPair, FollowsTheProductOfItsTwoSections) {
  struct Case {
    float highPassHz;
    float highPassRes;
    float lowPassHz;
    float lowPassRes;
    double hz;
  };
  // The last case has its cut-offs crossed, with the high-pass above the low-pass, so its gain is
  // only an attenuation.
  const Case cases[] = {
      {10.0f, 0.0f, 20000.0f, 0.0f, 1000.0f},  {10.0f, 0.0f, 20000.0f, 0.0f, 15000.0f},
      {1000.0f, 1.0f, 20000.0f, 0.0f, 500.0},  {1000.0f, 1.0f, 20000.0f, 0.0f, 1000.0},
      {1000.0f, 1.0f, 20000.0f, 0.0f, 3000.0}, {100.0f, 0.3f, 2000.0f, 1.0f, 2000.0},
      {100.0f, 0.3f, 2000.0f, 1.0f, 6000.0},   {5000.0f, 0.0f, 500.0f, 0.0f, 1500.0},
  };
  constexpr float kRate = 44100.0f;
  for (const Case& c : cases) {
    auto pair = std::make_unique<FilterPair>();
    const float highDamping = resonanceDamping(c.highPassRes);
    const float lowDamping = resonanceDamping(c.lowPassRes);
    const double measured = test::measuredGain(
        [&](float x) {
          float right = x;
          // Cut-offs go in as fractions of half the rate: 1000 Hz at 44.1 kHz is 1000 / 22050 ≈
          // 0.0454.
          pair->process(x, right, c.highPassHz / (kRate * 0.5f), highDamping,
                        c.lowPassHz / (kRate * 0.5f), lowDamping);
          // Only the left sample is measured; right is a scratch copy that the pair also filters.
          return x;
        },
        c.hz, kRate, 40000);
    const double expected = pairGain(c.hz, kRate, c.highPassHz, highDamping, c.lowPassHz, lowDamping);
    // The absolute 1e-4 keeps deep-stopband cases from failing on the 0.3 % relative part alone.
    EXPECT_NEAR(measured, expected, 1e-4 + expected * 0.003)
        << c.highPassHz << "/" << c.lowPassHz << " Hz at " << c.hz << " Hz";
  }
}

TEST(YarrowenPair, TopCutOffsAtFullResonanceStayFiniteAndBoundedAtLowRates) {
  for (float rate : test::kLowRates) {
    for (float highPassValue : {0.0f, 1.0f}) {
      auto pair = std::make_unique<FilterPair>();
      const float half = rate * 0.5f;
      // Both ends of the high-pass law are tried against the top of the low-pass law.
      const float highFn = cubicHz10(highPassValue) / half;
      const float lowFn = cubicHz10(1.0f) / half;
      const float damping = resonanceDamping(1.0f);
      // The noise runs for 3 × rate frames, which is three seconds at each rate.
      const float peak = test::noisePeak(
          [&](float& left, float& right) {
            pair->process(left, right, highFn, damping, lowFn, damping);
          },
          3 * int(rate));
      EXPECT_LT(peak, 60.0f) << rate << " Hz, high-pass value " << highPassValue;
    }
  }
  for (float rate : test::kUsualRates) {
    const float fn = cubicHz10(1.0f) / (rate * 0.5f);
    EXPECT_EQ(limitNormalisedFrequency(fn), fn) << rate;
  }
}

}  // namespace
}  // namespace hv::yarrowen
