// What a host sees of the Flanger through its entry: identity, names,
// defaults and texts; the dry signal at Depth 0, the comb's impulse taps
// and its feedback, the sweep periods in the output's level, free and
// synced to the host's tempo, and the restart of the sweeps when the
// transport starts or the parameters are sent again, at several rates in
// 32-bit and 64-bit processing; the Rate pop-up following Sync.
#include "effects/flanger/Plugin.h"
#include "effects/flanger/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModulationChecks.h"

namespace hv::flanger {
namespace {

using test::Precision;

class FlangerHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_FLANGER_PLUGIN); }
};

TEST_F(FlangerHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Flanger", "-Q^6", 7, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Rate", 0.141776f, "0.50 Hz"},
                                         {"Delay", 0.5f, "2.57 ms"},  // 2.575 in single precision is just below
                                         {"Range", 0.5f, "50.0 %"},
                                         {"Feedback", 0.5f, "50.0 %"},
                                         {"Depth", 1.0f, "100.0 %"}});
}

TEST_F(FlangerHost, DisplayTexts) {
  test::expectDisplayTexts(*plugin, {
      {kRate, 0.0f, "0.10 Hz"},    {kRate, 0.3f, "1.89 Hz"},    {kRate, 1.0f, "20.00 Hz"},
      {kRate, 3.0f, "20.00 Hz"},   {kDelay, 0.0f, "0.10 ms"},   {kDelay, 0.7f, "4.95 ms"},
      {kDelay, 1.0f, "10.00 ms"},  {kDelay, 2.0f, "10.00 ms"},  {kSync, 1.0f, "true"},
      {kRate, 0.0f, "8/1"},        {kRate, 0.5f, "1/2T"},       {kRate, 1.0f, "1/32T"},
  });
}

TEST(FlangerAudio, DepthZeroPassesTheDrySignal) {
  test::expectPassesTheInput(HV_FLANGER_PLUGIN, {{kDepth, 0.0f}, {kFeedback, 1.0f}, {kRate, 1.0f}},
                             {22050.0f, 48000.0f, 192000.0f});
}

// Range 0 holds the delay at its centre: an impulse comes out at once and
// again after the centre delay, shared by the two samples around it, each
// half of it at Depth 1 and mixed with the dry impulse below. (The read
// position is single precision, so the shares are exact to about 1e-4.)
TEST(FlangerAudio, RangeZeroTapsTheImpulseAtTheCentreDelay) {
  const struct {
    float rate;
    float depth;
    Precision precision;
  } cases[] = {
      {44100.0f, 1.0f, Precision::Single}, {44100.0f, 0.6f, Precision::Double}, {96000.0f, 1.0f, Precision::Single}};
  for (const auto& c : cases) {
    test::HostRig rig(
        HV_FLANGER_PLUGIN,
        {.rate = c.rate, .precision = c.precision, .values = {{kRange, 0.0f}, {kFeedback, 0.0f}, {kDepth, c.depth}}});
    ASSERT_TRUE(rig.loaded());
    std::vector<float> impulse(2000, 0.0f);
    impulse[0] = 1.0f;
    const auto out = rig.run(impulse);
    const double centre = 2.575 * 0.001 * c.rate;  // the default Delay
    const size_t first = static_cast<size_t>(centre);
    const double share = centre - static_cast<double>(first);
    for (size_t n = 0; n < impulse.size(); ++n) {
      double expected = 0.0;
      if (n == 0) expected = 1.0 - c.depth * 0.5;
      if (n == first) expected = c.depth * 0.5 * (1.0 - share);
      if (n == first + 1) expected = c.depth * 0.5 * share;
      ASSERT_NEAR(out.first[n], expected, 1e-4) << c.rate << " " << n;
      ASSERT_EQ(out.second[n], out.first[n]) << n;
    }
  }
}

// Feedback 1 is a loop gain of 0.99: with a 1 ms delay at 48 kHz each echo
// comes 49 samples after the one before (the fed-back sample enters the
// line one frame after it was read) at 0.99 times its level. A stored
// Feedback of 4 plays the same.
TEST(FlangerAudio, FullFeedbackDecaysByNinetyNinePercentPerPass) {
  for (float feedback : {1.0f, 4.0f}) {
    const float oneMs = std::sqrt(0.9f / 9.9f);
    test::HostRig rig(HV_FLANGER_PLUGIN,
                      {.rate = 48000.0f, .values = {{kRange, 0.0f}, {kFeedback, feedback}, {kDelay, oneMs}}});
    ASSERT_TRUE(rig.loaded());
    std::vector<float> impulse(48000, 0.0f);
    impulse[0] = 1.0f;
    const auto out = rig.run(impulse);
    float echo = 0.5f;
    for (size_t k = 0; k < 200; ++k) {
      const size_t at = 48 + 49 * k;
      EXPECT_NEAR(out.first[at], echo, 1e-4f) << k;
      EXPECT_NEAR(out.first[at + 1] + out.first[at - 1], 0.0f, 1e-4f) << k;
      echo *= 0.99f;
    }
  }
}

// The level of a steady tone follows the sweeping comb: one sweep per
// 1 / rate on the right, per 1 / (0.707 rate) on the left; 2 s and 2.83 s at
// the defaults, and note values from the host's tempo when synced.
TEST(FlangerAudio, SweepPeriodsFollowTheRateAndTheTempo) {
  const struct {
    float rate;
    bool sync;
    float value;
    double tempo;
    int denominator;
    double rightSeconds;
  } cases[] = {
      {22050.0f, false, 0.141776f, 120.0, 4, 2.0}, {96000.0f, false, 0.141776f, 120.0, 4, 2.0},
      {44100.0f, true, 0.5f, 120.0, 4, 2.0 / 3.0},  // "1/2T"
      {44100.0f, true, 0.5f, 120.0, 8, 4.0 / 3.0},  // the same in 6/8
      {48000.0f, true, 0.62f, 90.0, 4, 4.0 / 9.0},  // "1/4T"
  };
  for (const auto& c : cases) {
    test::expectLevelPeriods(HV_FLANGER_PLUGIN, c.rate,
                             {{kSync, c.sync ? 1.0f : 0.0f}, {kRate, c.value}, {kFeedback, 0.0f}}, c.tempo,
                             c.denominator, 200.0f, c.rightSeconds, c.rightSeconds / 0.707, 5e-3);
  }
}

// A transport start, and a refresh (a preset load, suspend and resume),
// restart both sweeps at the centre delay, moving towards longer delays:
// the output is that of a fresh instance.
TEST(FlangerAudio, TransportStartAndRefreshRestartTheSweeps) {
  for (test::Restart restart : {test::Restart::TransportStart, test::Restart::Refresh}) {
    test::expectRestartsLikeAFreshInstance(HV_FLANGER_PLUGIN, 44100.0f, {}, restart, 1e-4f);
  }
}

// The Rate pop-up follows the Sync button as the editor shows it.
TEST(FlangerEditor, RatePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, {52, 84}, "1/2T", "5.07 Hz");
}

}  // namespace
}  // namespace hv::flanger
