/*
 * Checks the Utility's formatters for pan, input mode, pan law, trim and level against exact
 * strings, each written by run into a fresh buffer. Pan shows 0 to 100 L or R, and writes C for
 * exactly 0.5 and for NaN.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/utility/Formatters.h"

namespace hv::utility {
namespace {

using Formatter = void (*)(float, char*);

std::string run(Formatter formatter, float value) {
  char text[kFormatterCapacity];
  // Filling the buffer with '#' first makes a short write or a missing terminator show in the
  // result instead of passing on leftover zeros.
  std::memset(text, '#', sizeof text);
  formatter(value, text);
  return text;
}

TEST(UtilityTexts, FormattersWriteTheTextsOfTheirLaws) {
  struct Row {
    Formatter formatter;
    float value;
    const char* expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {formatPan, 0.0f, "100 L"},
      {formatPan, 0.25f, "50 L"},
      {formatPan, 0.5f, "C"},
      {formatPan, 0.5000001f, "0 R"},
      {formatPan, 0.4999999f, "0 L"},
      {formatPan, 0.7f, "40 R"},
      {formatPan, 1.0f, "100 R"},
      {formatPan, nan, "C"},
      {formatInputMode, 0.0f, "Normal"},
      {formatInputMode, 0.2f, "Swap L/R"},
      {formatInputMode, 0.4f, "L Only"},
      {formatInputMode, 0.6f, "R Only"},
      {formatInputMode, 0.8f, "Mono Mix"},
      {formatInputMode, 1.0f, "Mid/Side"},
      {formatPanLaw, 0.0f, "Inactive"},
      {formatPanLaw, 1.0f / 3.0f, "ConstPwr"},
      {formatPanLaw, 2.0f / 3.0f, "SSL45"},
      {formatPanLaw, 1.0f, "Linear"},
      // The shared texts of trim and level, with this effect's defaults.
      {formatGain, 0.5f, "0.0 dB"},
      {formatGain, 0.0f, "-20.0 dB"},
      {formatLevel, 1.0f, "0.0 dB"},
      {formatLevel, 0.0f, "-inf"},
  };
  for (const Row& row : rows) EXPECT_EQ(run(row.formatter, row.value), row.expected) << row.value;
}

}  // namespace
}  // namespace hv::utility
