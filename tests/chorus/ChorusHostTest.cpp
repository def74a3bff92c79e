// What a host sees of the Chorus through its entry: identity, names,
// defaults and texts; the dry signal at Depth 0 and the mean of the input
// and one delayed copy at Depth 1, the sweep periods in the output's level,
// free and synced to the host's tempo, and the restart of the sweeps when
// the transport starts or the parameters are sent again, at several rates
// in 32-bit and 64-bit processing; the Rate pop-up following Sync.
#include "effects/chorus/Plugin.h"
#include "effects/chorus/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModulationChecks.h"

namespace hv::chorus {
namespace {

using test::Precision;

class ChorusHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_CHORUS_PLUGIN); }
};

TEST_F(ChorusHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Chorus", "-Q^5", 6, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Rate", 0.070889f, "0.11 Hz"},
                                         {"Delay", 0.5f, "13.25 ms"},
                                         {"Range", 0.5f, "50.0 %"},
                                         {"Depth", 1.0f, "100.0 %"}});
}

TEST_F(ChorusHost, DisplayTexts) {
  test::expectDisplayTexts(*plugin, {
      {kRate, 0.0f, "0.01 Hz"},    {kRate, 0.5f, "5.01 Hz"},    {kRate, 1.0f, "20.00 Hz"},
      {kDelay, 0.0f, "1.00 ms"},   {kDelay, 0.3f, "5.41 ms"},   {kDelay, 1.0f, "50.00 ms"},
      {kDelay, 2.0f, "50.00 ms"},  {kRange, 0.25f, "25.0 %"},   {kSync, 1.0f, "true"},
      {kRate, 0.0f, "8/1"},        {kRate, 0.5f, "1/2T"},       {kRate, 1.0f, "1/32T"},
  });
}

TEST(ChorusAudio, DepthZeroPassesTheDrySignal) {
  test::expectPassesTheInput(HV_CHORUS_PLUGIN, {{kDepth, 0.0f}, {kRate, 1.0f}}, {22050.0f, 44100.0f, 192000.0f});
}

// Depth 1 is the mean of the input and one copy at the centre delay (Range
// 0), shared by the two samples around it, with nothing after it: the
// Chorus feeds nothing back.
TEST(ChorusAudio, DepthOneIsTheMeanOfTheInputAndOneDelayedCopy) {
  for (float rate : {22050.0f, 44100.0f, 192000.0f}) {
    test::HostRig rig(HV_CHORUS_PLUGIN, {.rate = rate, .values = {{kRange, 0.0f}}});
    ASSERT_TRUE(rig.loaded());
    std::vector<float> impulse(static_cast<size_t>(0.1f * rate), 0.0f);
    impulse[0] = 0.8f;
    const auto out = rig.run(impulse);
    const double centre = 13.25 * 0.001 * rate;  // the default Delay
    const size_t first = static_cast<size_t>(centre);
    const double share = centre - static_cast<double>(first);
    for (size_t n = 0; n < impulse.size(); ++n) {
      double expected = 0.0;
      if (n == 0) expected = 0.4;
      if (n == first) expected = 0.4 * (1.0 - share);
      if (n == first + 1) expected = 0.4 * share;
      ASSERT_NEAR(out.first[n], expected, 1e-4) << rate << " " << n;
      ASSERT_EQ(out.second[n], out.first[n]) << n;
    }
  }
}

// The level of a steady tone follows the sweeping delay: one sweep per
// 1 / rate on the right, per 1 / (0.707 rate) on the left.
TEST(ChorusAudio, SweepPeriodsFollowTheRateAndTheTempo) {
  const struct {
    float rate;
    bool sync;
    float value;
    double tempo;
    int denominator;
    double rightSeconds;
  } cases[] = {
      {22050.0f, false, 0.3f, 120.0, 4, 1.0 / (0.09 * 19.99 + 0.01)},
      {96000.0f, false, 0.3f, 120.0, 4, 1.0 / (0.09 * 19.99 + 0.01)},
      {44100.0f, true, 0.5f, 120.0, 4, 2.0 / 3.0},  // "1/2T"
      {48000.0f, true, 0.5f, 120.0, 8, 4.0 / 3.0},  // the same in 6/8
      {32000.0f, true, 0.62f, 90.0, 4, 4.0 / 9.0},  // "1/4T"
  };
  for (const auto& c : cases) {
    test::expectLevelPeriods(HV_CHORUS_PLUGIN, c.rate, {{kSync, c.sync ? 1.0f : 0.0f}, {kRate, c.value}}, c.tempo,
                             c.denominator, 100.0f, c.rightSeconds, c.rightSeconds / 0.707, 5e-3);
  }
}

// A transport start, and a refresh (a preset load, suspend and resume),
// restart both sweeps: the output is that of a fresh instance, to the
// single-precision read position, whose last bit depends on where in the
// ring the line stands.
TEST(ChorusAudio, TransportStartAndRefreshRestartTheSweeps) {
  for (test::Restart restart : {test::Restart::TransportStart, test::Restart::Refresh}) {
    test::expectRestartsLikeAFreshInstance(HV_CHORUS_PLUGIN, 96000.0f, {{kRate, 0.5f}}, restart, 1e-3f);
  }
}

// The Rate pop-up follows the Sync button as the editor shows it.
TEST(ChorusEditor, RatePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, {52, 84}, "1/2T", "5.01 Hz");
}

}  // namespace
}  // namespace hv::chorus
