#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/ulvane/Formatters.h"
#include "effects/ulvane/Laws.h"

namespace hv::ulvane {
namespace {

TEST(UlvaneLaws, FeedbackIsTheValueHeldToItsRange) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    float gain;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.6f, 0.6f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f},
                       Case{-1.0f, 0.0f}, Case{inf, 1.0f},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}})
    EXPECT_EQ(feedbackGain(c.value), c.gain) << c.value;
  EXPECT_EQ(echoCutHz(1.0f), 20000.0f);
  EXPECT_EQ(placementTarget(0.0f), -0.5f);
  EXPECT_EQ(placementTarget(1.0f), 0.5f);
}

TEST(UlvaneFormatters, TimeAndWidthTexts) {
  struct Case {
    void (*format)(float, char*);
    float value;
    const char* text;
  };
  const auto freeTime = [](float v, char* text) { formatDelayTime(v, text, false); };
  const auto syncedTime = [](float v, char* text) { formatDelayTime(v, text, true); };
  for (const Case c : {Case{freeTime, 0.0f, "10 ms"}, Case{freeTime, 1.0f, "6000 ms"},
                       Case{freeTime, 0.3f, "549 ms"}, Case{syncedTime, 0.0f, "1/32T"},
                       Case{syncedTime, 0.6f, "1/4"}, Case{syncedTime, 1.0f, "1/1D"},
                       Case{formatBipolarPercent, 0.0f, "-100.0 %"},
                       Case{formatBipolarPercent, 0.5f, "0.0 %"},
                       Case{formatBipolarPercent, 1.0f, "+100.0 %"},
                       Case{formatCubicHz10, 1.0f, "20000 Hz"}}) {
    char text[kFormatterCapacity] = "";
    c.format(c.value, text);
    EXPECT_EQ(std::string(text), c.text) << c.value;
  }
}

}  // namespace
}  // namespace hv::ulvane
