/*
 * Checks the Delay's parameter laws without any plugin instance. noteDelayMs turns a knob value
 * into milliseconds, either free or synced to a host tempo, and linkedLines builds both lines'
 * settings from the left and right times and feedbacks. The formatters and writeRowText turn knob
 * values into display texts. writeRowText also receives the current values of the switches listed
 * in a row's dependsOn entries, so the same knob can read as a time, a note value or "Inactive".
 */
#include <gtest/gtest.h>

#include <string>

#include "base/TextFormat.h"
#include "effects/delay/Parameters.h"

namespace hv::delay {
namespace {

TEST(DelayLaws, LinkGivesTheRightLineTheLeftTimeAndFeedback) {
  struct Case {
    bool link;
    bool sync;
    HostTempo tempo;
    LineSettings expected;
  };
  // LTime 0, LFBack 0.5, RTime 1, RFBack 0.75.
  for (const Case c : {Case{false, false, {}, {10.0f, 6000.0f, 0.5f, 0.75f}},
                       Case{true, false, {}, {10.0f, 10.0f, 0.5f, 0.5f}},
                       Case{false, true, {120.0f, 4}, {500.0f / 12.0f, 3000.0f, 0.5f, 0.75f}},
                       Case{true, true, {60.0f, 8}, {500.0f / 3.0f, 500.0f / 3.0f, 0.5f, 0.5f}}}) {
    // Synced at 120 in 4, knob 0 gives 500/12 ms and knob 1 gives 3000 ms. At 60 in 8, knob 0
    // gives 500/3 ms, twice the 1000/12 that 60 in 4 would give. With Link on, the right line
    // copies the left time and feedback whatever its own values say.
    const LineSettings lines =
        linkedLines(noteDelayMs(0.0f, c.sync, c.tempo), 0.5f, noteDelayMs(1.0f, c.sync, c.tempo), 0.75f, c.link);
    EXPECT_NEAR(lines.leftMs, c.expected.leftMs, 1e-3f);
    EXPECT_NEAR(lines.rightMs, c.expected.rightMs, 1e-3f);
    // Feedback values pass through unscaled, so exact equality is expected here rather than a
    // tolerance.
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
  // Inactive overrides both the free and the synced time text, and the feedback text too; feedback
  // shows the knob value as a percent with one decimal, so 0.3 reads "30.0 %".
  for (const Case c : {Case{0.0f, false, false, "10 ms", "0.0 %"},
                       Case{1.0f, false, false, "6000 ms", "100.0 %"},
                       Case{0.3f, false, false, "549 ms", "30.0 %"},
                       Case{0.0f, false, true, "1/32T", "0.0 %"},
                       Case{0.5f, false, true, "1/4T", "50.0 %"},
                       Case{1.0f, false, true, "1/1D", "100.0 %"},
                       Case{0.5f, true, true, "Inactive", "Inactive"},
                       Case{0.5f, true, false, "Inactive", "Inactive"}}) {
    // The buffers start empty, so a formatter that wrote nothing would fail the comparison instead
    // of passing on leftover bytes.
    char time[kFormatterCapacity] = "";
    char feedback[kFormatterCapacity] = "";
    formatDelayTime(c.value, time, c.inactive, c.sync);
    formatFeedback(c.value, feedback, c.inactive);
    EXPECT_EQ(std::string(time), c.time) << c.value;
    EXPECT_EQ(std::string(feedback), c.feedback) << c.value;
  }
}

// The time and feedback rows read the switches they depend on: the left time
// never reads "Inactive", the right time and feedback do while Link is on.
TEST(DelayFormatters, RowTextsFollowLinkAndSync) {
  struct Case {
    float link;
    float sync;
    const char* leftTime;
    const char* rightTime;
    const char* rightFeedback;
  };
  for (const Case c : {Case{0.0f, 0.0f, "1448 ms", "1448 ms", "49.0 %"},
                       Case{0.0f, 1.0f, "1/8D", "1/8D", "49.0 %"},
                       Case{1.0f, 0.0f, "1448 ms", "Inactive", "Inactive"},
                       Case{1.0f, 1.0f, "1/8D", "Inactive", "Inactive"}}) {
    const auto text = [&](int index) {
      float dependencies[2] = {};
      for (size_t k = 0; k < 2; ++k) {
        // A negative entry means the slot has no dependency and its value stays 0. Every other
        // entry is taken to be Link or Sync, and it gets the case's value for that switch.
        const int other = kParameters[index].dependsOn[k];
        if (other >= 0) dependencies[k] = other == kLink ? c.link : c.sync;
      }
      char out[kFormatterCapacity] = "";
      // The same 0.49 is passed in both value arguments; writeRowText must also report that it
      // wrote a text.
      EXPECT_TRUE(writeRowText(kParameters[index], 0.49f, 0.49f, dependencies, out));
      return std::string(out);
    };
    EXPECT_EQ(text(kLTime), c.leftTime);
    EXPECT_EQ(text(kRTime), c.rightTime);
    EXPECT_EQ(text(kRFBack), c.rightFeedback);
  }
}

}  // namespace
}  // namespace hv::delay
