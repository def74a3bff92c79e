/*
 * Checks Ulvane's formatters against exact texts. Each case pairs a formatter with a normalized
 * value and the string it must write into a buffer of kFormatterCapacity.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/TextFormat.h"
#include "effects/ulvane/Parameters.h"

namespace hv::ulvane {
namespace {

TEST(UlvaneFormatters, TimeAndWidthTexts) {
  struct Case {
    void (*format)(float, char*);
    float value;
    const char* text;
  };
  // formatNoteDelay takes a third flag, so these two captureless lambdas fix it to free or synced
  // time. They then convert to the plain function pointer that Case holds.
  const auto freeTime = [](float v, char* text) { formatNoteDelay(v, text, false); };
  const auto syncedTime = [](float v, char* text) { formatNoteDelay(v, text, true); };
  for (const Case c : {Case{freeTime, 0.0f, "10 ms"}, Case{freeTime, 1.0f, "6000 ms"},
                       Case{freeTime, 0.3f, "549 ms"}, Case{syncedTime, 0.0f, "1/32T"},
                       Case{syncedTime, 0.6f, "1/4"}, Case{syncedTime, 1.0f, "1/1D"},
                       Case{formatBipolarPercent, 0.0f, "-100.0 %"},
                       Case{formatBipolarPercent, 0.5f, "0.0 %"},
                       Case{formatBipolarPercent, 1.0f, "+100.0 %"},
                       Case{formatCubicHz10, 1.0f, "20000 Hz"}}) {
    // The buffer starts empty, so a formatter that writes nothing fails the comparison.
    char text[kFormatterCapacity] = "";
    c.format(c.value, text);
    EXPECT_EQ(std::string(text), c.text) << c.value;
  }
}

}  // namespace
}  // namespace hv::ulvane
