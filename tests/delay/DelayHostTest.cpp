// What a host sees of the Delay through its entry: identity, names and
// texts with Link and Sync, Link and the width law, and what the feedback
// takes. EchoEffectsTest.cpp holds what the Delay shares with the Ulvane.
#include <cmath>
#include <string>
#include <vector>

#include "effects/delay/Parameters.h"
#include "tests/delay/ImpulseEchoes.h"
#include "tests/support/HostRig.h"
#include "tests/support/HostTest.h"

namespace hv::delay {
namespace {

using test::firstAbove;
using test::HostRig;
using test::impulse;

class DelayHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_DELAY_PLUGIN); }
};

TEST_F(DelayHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Delay", "-Q^A", 11, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Link", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"L Time", 0, "10 ms"},
                                         {"L FBack", 0, "0.0 %"},
                                         {"R Time", 0, "10 ms"},
                                         {"R FBack", 0, "0.0 %"},
                                         {"Low Cut", 0, "10 Hz"},
                                         {"High Cut", 1, "20000 Hz"},
                                         {"Width", 1, "100.0 %"},
                                         {"Mix", 0.5f, "50.0 %"}});
}

// The host's texts read the stored switches: with Link on the right side
// reads "Inactive" and the left side keeps its values; with Sync on the
// times are note values.
TEST_F(DelayHost, TextsFollowTheStoredLinkAndSync) {
  test::expectDisplayTexts(*plugin, {{kLTime, 1.0f, "6000 ms"},
                                     {kLFBack, 0.5f, "50.0 %"},
                                     {kRTime, 0.3f, "549 ms"},
                                     {kRFBack, 0.25f, "25.0 %"},
                                     {kCutHP, 0.5f, "2509 Hz"},
                                     {kLink, 0.5f, "true"}});
  EXPECT_EQ(plugin->parameterDisplay(kRTime), "Inactive");
  EXPECT_EQ(plugin->parameterDisplay(kRFBack), "Inactive");
  EXPECT_EQ(plugin->parameterDisplay(kLTime), "6000 ms");
  EXPECT_EQ(plugin->parameterDisplay(kLFBack), "50.0 %");
  test::expectDisplayTexts(*plugin, {{kSync, 1.0f, "true"}, {kLTime, 0.0f, "1/32T"}, {kLTime, 1.0f, "1/1D"}});
  test::expectDisplayTexts(*plugin, {{kLink, 0.0f, "false"}, {kRTime, 0.6f, "1/4"}, {kRFBack, 0.25f, "25.0 %"}});
}

// With Link on the right line echoes with the left time and feedback,
// whatever its own knobs say; without it, with its own.
TEST(DelayEchoes, LinkGivesTheRightLineTheLeftTimeAndFeedback) {
  for (const bool link : {false, true}) {
    HostRig rig(HV_DELAY_PLUGIN, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kLink, link ? 1.0f : 0.0f);
    rig.set(kLTime, 0.0f);
    rig.set(kLFBack, 0.5f);
    rig.set(kRTime, 1.0f);
    rig.set(kRFBack, 0.0f);
    rig.set(kMix, 1.0f);
    const auto out = rig.run(impulse(2000, 0, 0.5f));
    EXPECT_EQ(firstAbove(out.first, 1e-6f), 441);
    if (link) {
      EXPECT_EQ(out.second, out.first);
      // The echo repeats at half its level each pass.
      EXPECT_NEAR(out.first[882] / out.first[441], 0.5f, 0.01f);
      EXPECT_NEAR(out.first[1323] / out.first[441], 0.25f, 0.01f);
    } else {
      EXPECT_EQ(firstAbove(out.second, 1e-6f), -1);
    }
  }
}

// Width 0 puts one signal on both sides; Width 1 keeps each side's echo on
// its side.
TEST(DelayEchoes, WidthSumsOrKeepsTheSides) {
  for (const float width : {0.0f, 1.0f}) {
    HostRig rig(HV_DELAY_PLUGIN, {.rate = 48000.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kWidth, width);
    rig.set(kMix, 1.0f);
    rig.set(kRTime, 0.2f);
    const auto out = rig.run(impulse(16000, 0, 0.5f), std::vector<float>(16000, 0.0f));
    // From frame 1: frame 0 holds cos(pi/2) of the dry impulse on the left.
    const std::vector<float> left(out.first.begin() + 1, out.first.end());
    const std::vector<float> right(out.second.begin() + 1, out.second.end());
    if (width == 0.0f) {
      EXPECT_EQ(left, right);
      EXPECT_GT(test::peak(left), 0.1f);
    } else {
      EXPECT_GT(test::peak(left), 0.3f);
      EXPECT_EQ(test::peak(right), 0.0f);
    }
  }
}

// The feedback takes each line's echo as it leaves the line: before the
// cut filters, the width and the mix. A left-only impulse with feedback 0.5
// echoes every T frames; each echo is the first one, filtered once, at half
// the level of the one before, and Width 0.3 (w = 0.15) and Mix 0.7 scale
// every echo alike: 0.65 of the left line on the left, 0.35 on the right,
// times sin(0.7 * 90 degrees). The first echo alone (Width 1, Mix 1, no
// feedback) is the reference; the filters' answer dies away within T.
TEST(DelayEchoes, FeedbackTakesTheEchoBeforeFiltersWidthAndMix) {
  constexpr size_t kT = 3082;  // 69.9 ms at 44.1 kHz
  const auto render = [](float feedback, float width, float mix) {
    return test::echoesOfALeftImpulse(HV_DELAY_PLUGIN, 44100.0f,
                                      {{kLTime, 0.1f},
                                       {kRTime, 0.1f},
                                       {kLFBack, feedback},
                                       {kRFBack, feedback},
                                       {kCutHP, 0.2f},  // 170 Hz
                                       {kCutLP, 0.5f},  // 2509 Hz
                                       {kWidth, width},
                                       {kMix, mix}},
                                      4 * kT);
  };
  const test::Channels first = render(0.0f, 1.0f, 1.0f);
  const test::Channels out = render(0.5f, 0.3f, 0.7f);
  ASSERT_EQ(out.first.size(), 4 * kT);
  const float scale = test::peak(first.first);
  ASSERT_GT(scale, 0.05f);
  EXPECT_EQ(test::peak(first.second), 0.0f);
  constexpr float kWet = 0.89100652f;  // sin(63 degrees)
  for (size_t n = kT; n < 2 * kT; ++n) {
    ASSERT_NEAR(out.first[n], kWet * 0.65f * first.first[n], 1e-6f * scale) << n;
    ASSERT_NEAR(out.second[n], kWet * 0.35f * first.first[n], 1e-6f * scale) << n;
  }
  for (size_t n = kT; n < 3 * kT; ++n) {
    ASSERT_NEAR(out.first[n + kT], 0.5f * out.first[n], 1e-6f * scale) << n;
    ASSERT_NEAR(out.second[n + kT], 0.5f * out.second[n], 1e-6f * scale) << n;
  }
}

}  // namespace
}  // namespace hv::delay
