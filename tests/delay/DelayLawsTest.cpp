#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/TextFormat.h"
#include "effects/delay/Formatters.h"
#include "effects/delay/Laws.h"

namespace hv::delay {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A feedback of 1 repeats for ever; a stored value beyond 0..1 is held, so a
// preset can never make the loop grow.
TEST(DelayLaws, FeedbackIsTheValueHeldToItsRange) {
  struct Case {
    float value;
    float gain;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{5.0f, 1.0f},
                       Case{-3.0f, 0.0f}, Case{kInf, 1.0f}, Case{-kInf, 0.0f}, Case{kNaN, 0.0f}})
    EXPECT_EQ(feedbackGain(c.value), c.gain) << c.value;
  EXPECT_EQ(echoCutHz(0.0f), 10.0f);
  EXPECT_EQ(echoCutHz(1.0f), 20000.0f);
  EXPECT_EQ(widthTarget(1.0f), 0.5f);
}

TEST(DelayLaws, LinkGivesTheRightLineTheLeftTimeAndFeedback) {
  struct Case {
    bool link;
    bool sync;
    HostTempo tempo;
    LineSettings expected;
  };
  // LTime 0, LFBack 0.5, RTime 1, RFBack 2 (held to 1).
  for (const Case c : {Case{false, false, {}, {10.0f, 6000.0f, 0.5f, 1.0f}},
                       Case{true, false, {}, {10.0f, 10.0f, 0.5f, 0.5f}},
                       Case{false, true, {120.0f, 4}, {500.0f / 12.0f, 3000.0f, 0.5f, 1.0f}},
                       Case{true, true, {60.0f, 8}, {500.0f / 3.0f, 500.0f / 3.0f, 0.5f, 0.5f}}}) {
    const LineSettings lines = lineSettings(0.0f, 0.5f, 1.0f, 2.0f, c.link, c.sync, c.tempo);
    EXPECT_NEAR(lines.leftMs, c.expected.leftMs, 1e-3f);
    EXPECT_NEAR(lines.rightMs, c.expected.rightMs, 1e-3f);
    EXPECT_EQ(lines.leftFeedback, c.expected.leftFeedback);
    EXPECT_EQ(lines.rightFeedback, c.expected.rightFeedback);
  }
}

TEST(DelayFormatters, TimesAndFeedbackOrInactive) {
  struct Case {
    float value;
    bool inactive;
    bool sync;
    const char* time;
    const char* feedback;
  };
  for (const Case c : {Case{0.0f, false, false, "10 ms", "0.0 %"},
                       Case{1.0f, false, false, "6000 ms", "100.0 %"},
                       Case{0.3f, false, false, "549 ms", "30.0 %"},
                       Case{0.0f, false, true, "1/32T", "0.0 %"},
                       Case{0.5f, false, true, "1/4T", "50.0 %"},
                       Case{1.0f, false, true, "1/1D", "100.0 %"},
                       Case{0.5f, true, true, "Inactive", "Inactive"},
                       Case{0.5f, true, false, "Inactive", "Inactive"}}) {
    char time[kFormatterCapacity] = "";
    char feedback[kFormatterCapacity] = "";
    formatDelayTime(c.value, time, c.inactive, c.sync);
    formatFeedback(c.value, feedback, c.inactive);
    EXPECT_EQ(std::string(time), c.time) << c.value;
    EXPECT_EQ(std::string(feedback), c.feedback) << c.value;
  }
}

// The pop-ups follow the editor's Link and Sync switches: the left time never
// reads "Inactive", the right time and feedback do while Link is on.
TEST(DelayFormatters, PopupsFollowTheEditorFlags) {
  struct Case {
    PopupFlags flags;
    const char* leftTime;
    const char* rightTime;
    const char* rightFeedback;
  };
  for (const Case c : {Case{{0, 0}, "1448 ms", "1448 ms", "49.0 %"},
                       Case{{0, 1}, "1/8D", "1/8D", "49.0 %"},
                       Case{{1, 0}, "1448 ms", "Inactive", "Inactive"},
                       Case{{1, 1}, "1/8D", "Inactive", "Inactive"}}) {
    PopupFlags flags = c.flags;
    char text[kFormatterCapacity] = "";
    leftTimeDisplayCallback(0.49f, text, &flags);
    EXPECT_EQ(std::string(text), c.leftTime);
    rightTimeDisplayCallback(0.49f, text, &flags);
    EXPECT_EQ(std::string(text), c.rightTime);
    rightFeedbackDisplayCallback(0.49f, text, &flags);
    EXPECT_EQ(std::string(text), c.rightFeedback);
  }
  for (const auto callback :
       {leftTimeDisplayCallback, rightTimeDisplayCallback, rightFeedbackDisplayCallback}) {
    char text[kFormatterCapacity] = "untouched";
    callback(0.49f, text, nullptr);
    EXPECT_EQ(std::string(text), "untouched");
  }
}

}  // namespace
}  // namespace hv::delay
