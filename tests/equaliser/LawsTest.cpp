/*
 * Checks the Equaliser's laws that turn stored 0..1 values into gains, frequencies, shapes and
 * switches. It also covers how those laws treat values outside the range and NaN, where the
 * normalised-frequency limit acts, and the low cut's texts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dsp/FilterWarp.h"
#include "effects/equaliser/Formatters.h"
#include "effects/equaliser/Laws.h"
#include "tests/dsp/FormatterText.h"
#include "tests/dsp/Response.h"

namespace hv::equaliser {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(EqualiserLaws, MapTheKnobRangesToTheirUnits) {
  struct Case {
    const char* name;
    float (*law)(float);
    float value;
    float expected;
  };
  // Input runs from 0.1 to 10, a factor of ten either side of unity at 0.5. Values outside 0..1
  // clamp to the nearest end, and NaN falls back to each law's default, e.g. LF to 172.5 Hz, its
  // value at 0.5.
  const Case cases[] = {
      {"input", inputGain, 0.0f, 0.1f},
      {"input", inputGain, 0.5f, 1.0f},
      {"input", inputGain, 1.0f, 10.0f},
      {"LF", lowFreqHz, 0.0f, 30.0f},
      {"LF", lowFreqHz, 1.0f, 600.0f},
      {"LMF", lowMidFreqHz, 0.5f, 612.5f},
      {"LMF", lowMidFreqHz, 1.0f, 2000.0f},
      {"HMF", highMidFreqHz, 0.0f, 400.0f},
      {"HMF", highMidFreqHz, 1.0f, 8000.0f},
      {"HF", highFreqHz, 0.5f, 6125.0f},
      {"HF", highFreqHz, 1.0f, 20000.0f},
      {"low cut", loCutHz, 0.0f, 10.0f},
      {"low cut", loCutHz, 1.0f, 1500.0f},
      {"shape", bandShape, 0.3f, 0.3f},
      {"gain", bandGain, 0.25f, 0.25f},
      // Stored values outside 0..1 read held; NaN reads as the default.
      {"shape", bandShape, 1.7f, 1.0f},
      {"shape", bandShape, -0.4f, 0.0f},
      {"shape", bandShape, kNaN, 0.0f},
      {"gain", bandGain, 3.0f, 1.0f},
      {"gain", bandGain, kNaN, 0.5f},
      {"input", inputGain, 4.0f, 10.0f},
      {"HF", highFreqHz, 2.0f, 20000.0f},
      {"LF", lowFreqHz, kNaN, 172.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(c.law(c.value), c.expected) << c.name << " at " << c.value;
}

TEST(EqualiserLaws, SwitchesCountAsOnAboveZero) {
  EXPECT_FALSE(loCutOn(0.0f));
  EXPECT_TRUE(loCutOn(1e-6f));
  EXPECT_FALSE(loCutOn(-0.2f));
  // NaN compares false with everything, so it reads as off, like 0 and negative values.
  EXPECT_FALSE(loCutOn(kNaN));
  EXPECT_TRUE(isBell(1.0f));
  EXPECT_FALSE(isBell(0.0f));
}

TEST(EqualiserLaws, TopFrequenciesAreHeldOnlyBelowFortyKilohertz) {
  for (float hz : {highFreqHz(1.0f), loCutHz(1.0f), highMidFreqHz(1.0f)}) {
    for (float rate : test::kUsualRates) {
      // At usual rates the limit must pass fn unchanged, e.g. 20 kHz at 44.1 kHz is 20000 / 22050
      // ≈ 0.907.
      const float fn = hz / (rate * 0.5f);
      EXPECT_EQ(limitNormalisedFrequency(fn), fn) << hz << " Hz at " << rate;
    }
  }
  for (float rate : test::kLowRates)
    EXPECT_LT(limitNormalisedFrequency(highFreqHz(1.0f) / (rate * 0.5f)), 1.0f) << rate;
}

TEST(EqualiserTexts, LowCut) {
  // The smallest positive value already runs at the bottom of the range, 10 Hz, and 2.0 clamps to
  // the top, 1500 Hz.
  const test::TextCase cases[] = {
      {"low cut", formatLoCut, 0.0f, "Inactive"},
      {"low cut", formatLoCut, 1e-4f, "10 Hz"},
      {"low cut", formatLoCut, 0.3f, "144 Hz"},
      {"low cut", formatLoCut, 0.7f, "740 Hz"},
      {"low cut", formatLoCut, 1.0f, "1500 Hz"},
      // Below 0 and NaN the low cut stays off, and says so.
      {"low cut", formatLoCut, -0.3f, "Inactive"},
      {"low cut", formatLoCut, kNaN, "Inactive"},
      {"low cut", formatLoCut, 2.0f, "1500 Hz"},
  };
  for (const test::TextCase& c : cases)
    EXPECT_EQ(test::formatted(c.formatter, c.value), c.expected) << c.name << " at " << c.value;
}

}  // namespace
}  // namespace hv::equaliser
