/*
 * Drives the Isolator one sample at a time and compares the measured gain with the analytic
 * three-band response from IsolatorResponse.h. It then checks that crossovers at the top of their
 * range stay bounded at low rates and need no limiting at usual ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dsp/FilterWarp.h"
#include "effects/plenvik/Isolator.h"
#include "effects/plenvik/Parameters.h"
#include "tests/dsp/Response.h"
#include "tests/plenvik/IsolatorResponse.h"

namespace hv::plenvik {
namespace {

TEST(PlenvikIsolator, BandGainsFollowTheLinkwitzRileyBands) {
  constexpr float kRate = 48000.0f;
  const double lowerHz = 250.0;
  const double upperHz = 2500.0;
  for (const BandGains gains : {BandGains{1.0f, 1.0f, 1.0f}, BandGains{2.0f, 0.5f, 0.0f},
                                BandGains{0.0f, 1.0f, 2.0f}, BandGains{0.0f, 0.0f, 1.0f}}) {
    for (double hz : {60.0, 250.0, 800.0, 2500.0, 9000.0}) {
      // A fresh isolator for each case, so no filter state carries from one frequency or set of
      // gains to the next.
      auto isolator = std::make_unique<Isolator>();
      // Edges are normalised to Nyquist: 250 Hz at 48 kHz is 250 / 24000 ≈ 0.0104.
      const float lowerFn = static_cast<float>(lowerHz / (kRate * 0.5));
      const float upperFn = static_cast<float>(upperHz / (kRate * 0.5));
      const double measured = test::measuredGain(
          [&](float x) {
            float right = x;
            isolator->process(x, right, upperFn, lowerFn, gains);
            return x;
          },
          hz, kRate, 40000);
      const double expected = isolatorGain(hz, kRate, lowerHz, upperHz, gains);
      // The slack is 0.001 plus 0.3 % of the expected gain, so points where the sum is near 0 keep
      // an absolute margin.
      EXPECT_NEAR(measured, expected, 0.001 + expected * 0.003)
          << "gains " << gains.low << "/" << gains.mid << "/" << gains.high << " at " << hz
          << " Hz";
    }
  }
}

TEST(PlenvikIsolator, TopCrossoversStayFiniteAndBoundedAtLowRates) {
  for (float rate : test::kLowRates) {
    auto isolator = std::make_unique<Isolator>();
    const float top = crossoverHighHz(1.0f) / (rate * 0.5f);
    const float lowerTop = crossoverLowHz(1.0f) / (rate * 0.5f);
    const float peak = test::noisePeak(
        [&](float& left, float& right) {
          isolator->process(left, right, lowerTop, top, BandGains{2.0f, 2.0f, 2.0f});
        },
        3 * int(rate));
    EXPECT_LT(peak, 8.0f) << rate;
  }
  for (float rate : test::kUsualRates) {
    const float fn = crossoverHighHz(1.0f) / (rate * 0.5f);
    // At usual rates the top crossover already lies where limitNormalisedFrequency leaves it
    // unchanged.
    EXPECT_EQ(limitNormalisedFrequency(fn), fn) << rate;
  }
}

}  // namespace
}  // namespace hv::plenvik
