#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>

#include "dsp/FilterWarp.h"
#include "effects/plenvik/Formatters.h"
#include "effects/plenvik/Isolator.h"
#include "effects/plenvik/Laws.h"
#include "tests/dsp/FormatterText.h"
#include "tests/dsp/Response.h"

namespace hv::plenvik {
namespace {

using Complex = std::complex<double>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PlenvikLaws, MapTheKnobRangesToTheirUnits) {
  struct Case {
    const char* name;
    float (*law)(float);
    float value;
    float expected;
  };
  const Case cases[] = {
      {"lower", crossoverLowHz, kFreqLoDefault, 250.0f},
      {"lower", crossoverLowHz, 0.0f, 50.0f},
      {"lower", crossoverLowHz, 1.0f, 5000.0f},
      {"upper", crossoverHighHz, kFreqHiDefault, 2500.0f},
      {"upper", crossoverHighHz, 0.0f, 200.0f},
      {"upper", crossoverHighHz, 1.0f, 18000.0f},
      {"gain", bandGain, 0.5f, 1.0f},
      {"gain", bandGain, 1.0f, 2.0f},
      {"input", inputGain, 0.0f, 0.1f},
      // Held: a negative band gain would invert its band.
      {"gain", bandGain, -0.3f, 0.0f},
      {"gain", bandGain, 5.0f, 2.0f},
      {"gain", bandGain, kNaN, 1.0f},
      {"upper", crossoverHighHz, kNaN, 2500.0f},
      {"lower", crossoverLowHz, 3.0f, 5000.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.law(c.value), c.expected, c.expected * 2e-6f) << c.name << " at " << c.value;
}

TEST(PlenvikLaws, AnyKillValueButZeroSilencesItsBand) {
  for (float kill : {1.0f, 0.5f, -1.0f, 1e-9f, kNaN})
    EXPECT_EQ(afterKill(1.7f, kill), 0.0f) << kill;
  EXPECT_EQ(afterKill(1.7f, 0.0f), 1.7f);
}

TEST(PlenvikTexts, CrossoversAndBandGains) {
  const test::TextCase cases[] = {
      {"lower", formatCrossoverLow, kFreqLoDefault, "250 Hz"},
      {"lower", formatCrossoverLow, 0.6f, "1119 Hz"},
      {"lower", formatCrossoverLow, 1.0f, "5000 Hz"},
      {"upper", formatCrossoverHigh, kFreqHiDefault, "2500 Hz"},
      {"upper", formatCrossoverHigh, 0.3f, "681 Hz"},
      {"upper", formatCrossoverHigh, 1.0f, "18000 Hz"},
      {"gain", formatBandGain, 1.0f, "6.0 dB"},
      {"gain", formatBandGain, 0.5f, "0.0 dB"},
      {"gain", formatBandGain, 0.25f, "-6.0 dB"},
      {"gain", formatBandGain, 0.1f, "-14.0 dB"},
      {"gain", formatBandGain, 0.0f, "-inf"},
      // Stored out of range: held like the gain the band gets.
      {"gain", formatBandGain, -0.2f, "-inf"},
      {"gain", formatBandGain, 3.0f, "6.0 dB"},
      {"gain", formatBandGain, kNaN, "0.0 dB"},
  };
  for (const test::TextCase& c : cases)
    EXPECT_EQ(test::formatted(c.formatter, c.value), c.expected) << c.name << " at " << c.value;
}

// Butterworth sections at an edge, s normalised to it.
Complex lowPass(Complex s) { return 1.0 / (s * s + 1.4142135 * s + 1.0); }
Complex highPass(Complex s) { return s * s / (s * s + 1.4142135 * s + 1.0); }

TEST(PlenvikIsolator, BandGainsFollowTheLinkwitzRileyBands) {
  constexpr float kRate = 48000.0f;
  const double lowerHz = 250.0;
  const double upperHz = 2500.0;
  for (const BandGains gains : {BandGains{1.0f, 1.0f, 1.0f}, BandGains{2.0f, 0.5f, 0.0f},
                                BandGains{0.0f, 1.0f, 2.0f}, BandGains{0.0f, 0.0f, 1.0f}}) {
    for (double hz : {60.0, 250.0, 800.0, 2500.0, 9000.0}) {
      auto isolator = std::make_unique<Isolator>();
      const float lowerFn = static_cast<float>(lowerHz / (kRate * 0.5));
      const float upperFn = static_cast<float>(upperHz / (kRate * 0.5));
      const double measured = test::measuredGain(
          [&](float x) {
            float right = x;
            isolator->process(x, right, upperFn, lowerFn, gains);
            return x;
          },
          hz, kRate, 40000);
      const Complex lo = test::warpedAxis(hz, kRate, std::tan(test::kPi * lowerHz / kRate));
      const Complex up = test::warpedAxis(hz, kRate, std::tan(test::kPi * upperHz / kRate));
      const Complex upperAllPass = lowPass(up) * lowPass(up) + highPass(up) * highPass(up);
      const Complex low = lowPass(lo) * lowPass(lo) * upperAllPass;
      const Complex mid = highPass(lo) * highPass(lo) * lowPass(up) * lowPass(up);
      const Complex high = highPass(lo) * highPass(lo) * highPass(up) * highPass(up);
      const double expected =
          std::abs(double{gains.low} * low + double{gains.mid} * mid + double{gains.high} * high);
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
    EXPECT_EQ(limitNormalisedFrequency(fn), fn) << rate;
  }
}

}  // namespace
}  // namespace hv::plenvik
