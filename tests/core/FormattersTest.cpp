/*
 * Checks the shared formatters that turn a stored parameter value, nominally 0 to 1, into the text
 * a host shows. One table of formatter, value and expected text runs through a single
 * parameterized test. Each call writes into a buffer first filled with '#', so bytes the formatter
 * leaves alone are not zeros. Separate tests cover the gate threshold, whose range comes through a
 * pointer argument, the true/false switch, and how huge or non-finite values stay within
 * kFormatterCapacity.
 */
#include "core/Formatters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace hv {
namespace {

using Formatter = void (*)(float, char*);

// The name only labels a failing row in the test output.
struct FormatterCase {
  const char* name;
  Formatter formatter;
  float value;
  const char* expected;
};

// The buffer is filled with '#' before the call, so bytes the formatter leaves alone are not
// zeros.
std::string run(Formatter formatter, float value) {
  char text[kFormatterCapacity];
  std::memset(text, '#', sizeof text);
  formatter(value, text);
  return text;
}

class FormatterTable : public ::testing::TestWithParam<FormatterCase> {};

TEST_P(FormatterTable, WritesTheTextOfTheLaw) {
  const FormatterCase& c = GetParam();
  EXPECT_EQ(run(c.formatter, c.value), c.expected) << c.name << " at " << c.value;
}

// Worked rows: gain maps 0, 0.5, 0.75 and 1 to -20, 0, +10 and +20 dB. EQ gain spans -12 to +12
// dB. Threshold 0.999 lands just below 0 dB, so it prints with its minus sign as -0.0. Level shows
// 0 as -inf and 0.5 as -12.0 dB.
const FormatterCase kCases[] = {
    {"percent", formatPercent, 0.0f, "0.0 %"},
    {"percent", formatPercent, 0.5f, "50.0 %"},
    {"percent", formatPercent, 1.0f, "100.0 %"},
    {"gain", formatGain, 0.5f, "0.0 dB"},
    {"gain", formatGain, 1.0f, "+20.0 dB"},
    {"gain", formatGain, 0.0f, "-20.0 dB"},
    {"gain", formatGain, 0.75f, "+10.0 dB"},
    {"high-pass", formatHighPassHz, 0.0f, "10 Hz"},
    {"high-pass", formatHighPassHz, 1.0f, "1500 Hz"},
    {"low-pass", formatLowPassHz, 0.0f, "1500 Hz"},
    {"low-pass", formatLowPassHz, 1.0f, "15000 Hz"},
    {"low freq", formatLowFreqHz, 1.0f, "600 Hz"},
    {"low-mid freq", formatLowMidFreqHz, 0.6f, "816 Hz"},
    {"high-mid freq", formatHighMidFreqHz, 1.0f, "8000 Hz"},
    {"high freq", formatHighFreqHz, 0.0f, "1500 Hz"},
    {"high freq", formatHighFreqHz, 1.0f, "20000 Hz"},
    {"eq gain", formatEqGain, 1.0f, "+12.0 dB"},
    {"eq gain", formatEqGain, 0.0f, "-12.0 dB"},
    {"eq gain", formatEqGain, 0.5f, "0.0 dB"},
    {"hold", formatHoldMs, 1.0f, "1000.0 ms"},
    {"threshold", formatThreshold, 1.0f, "0.0 dB"},
    {"threshold", formatThreshold, 0.999f, "-0.0 dB"},
    {"threshold", formatThreshold, 0.0f, "-40.0 dB"},
    {"ratio", formatRatio, 0.0f, "1.0:1"},
    {"ratio", formatRatio, 1.0f, "10.0:1"},
    {"attack", formatAttackMs, 0.0f, "0.1 ms"},
    {"attack", formatAttackMs, 1.0f, "200.0 ms"},
    {"makeup", formatMakeupGain, 1.0f, "20.0 dB"},
    {"makeup", formatMakeupGain, 0.0f, "0.0 dB"},
    {"release", formatReleaseMs, 0.0f, "50.0 ms"},
    {"release", formatReleaseMs, 1.0f, "1000.0 ms"},
    {"ceiling", formatCeiling, 0.0f, "-40.0 dB"},
    {"ceiling", formatCeiling, 1.0f, "+3.0 dB"},
    {"ceiling", formatCeiling, 0.5f, "0.0 dB"},
    {"cubic 20", formatCubicHz20, 0.0f, "20 Hz"},
    {"cubic 20", formatCubicHz20, 1.0f, "20000 Hz"},
    {"cubic 10", formatCubicHz10, 0.0f, "10 Hz"},
    {"cubic 10", formatCubicHz10, 1.0f, "20000 Hz"},
    {"low cut", formatLowCutHz, 1.0f, "2000 Hz"},
    {"bipolar", formatBipolarPercent, 0.5f, "0.0 %"},
    {"bipolar", formatBipolarPercent, 1.0f, "+100.0 %"},
    {"bipolar", formatBipolarPercent, 0.0f, "-100.0 %"},
    {"level", formatLevel, 0.0f, "-inf"},
    {"level", formatLevel, 0.5f, "-12.0 dB"},
    {"level", formatLevel, 1.0f, "0.0 dB"},
};

INSTANTIATE_TEST_SUITE_P(SharedFormatters, FormatterTable, ::testing::ValuesIn(kCases));

// The pointer argument selects the range. A nonzero char gives -80 dB at 0, while zero or a null
// pointer gives -40 dB. Both ranges reach 0.0 dB at 1.
TEST(GateThresholdFormatter, UserDataSelectsTheRange) {
  char text[kFormatterCapacity];
  char lowRange = 1;
  formatGateThreshold(0.0f, text, &lowRange);
  EXPECT_STREQ(text, "-80.0 dB");
  char normalRange = 0;
  formatGateThreshold(0.0f, text, &normalRange);
  EXPECT_STREQ(text, "-40.0 dB");
  formatGateThreshold(0.0f, text, nullptr);
  EXPECT_STREQ(text, "-40.0 dB");
  formatGateThreshold(1.0f, text, &lowRange);
  EXPECT_STREQ(text, "0.0 dB");
}

// Takes a bool rather than a float and writes the word for it.
TEST(SwitchFormatter, WritesTrueOrFalse) {
  char text[kFormatterCapacity];
  formatSwitch(true, text);
  EXPECT_STREQ(text, "true");
  formatSwitch(false, text);
  EXPECT_STREQ(text, "false");
}

// Values are never clamped: a huge value must not write past the bound.
TEST(FormatterBounds, OutOfRangeValuesStayInsideTheBuffer) {
  // Each value lies far outside 0 to 1, so its full text would not fit. The result must be exactly
  // capacity minus one characters, and the eight guard bytes past the capacity must keep their
  // fill.
  const std::pair<Formatter, float> cases[] = {
      {formatPercent, 1.0e35f},   {formatHighFreqHz, 1.0e15f}, {formatCubicHz10, 1.0e11f},
      {formatCubicHz20, -1.0e11f}, {formatHoldMs, 1.0e15f},     {formatBipolarPercent, -1.0e35f}};
  for (const auto& [formatter, value] : cases) {
    char text[kFormatterCapacity + 8];
    std::memset(text, '#', sizeof text);
    formatter(value, text);
    EXPECT_EQ(std::strlen(text), kFormatterCapacity - 1) << value;
    for (size_t i = kFormatterCapacity; i < sizeof text; ++i) EXPECT_EQ(text[i], '#');
  }
}

// NaN only has to give some text that fits. Negative zero counts as silence, just as 0 does, and
// prints -inf.
TEST(FormatterBounds, NonFiniteValuesGiveShortTexts) {
  char text[kFormatterCapacity];
  formatPercent(std::numeric_limits<float>::quiet_NaN(), text);
  EXPECT_LT(std::strlen(text), kFormatterCapacity);
  formatLevel(-0.0f, text);
  EXPECT_STREQ(text, "-inf");
}

}  // namespace
}  // namespace hv
