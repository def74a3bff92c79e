// What a host sees of the Phaser through its entry: identity, names,
// defaults and texts; the dry signal at Depth 0, the sweep periods in the
// output's level, free and synced to the host's tempo, the restart when the
// transport starts, and stored values beyond 0..1, at several rates in
// 32-bit and 64-bit processing; the Rate pop-up following Sync.
#include "effects/phaser/Plugin.h"
#include "effects/phaser/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModulationChecks.h"

namespace hv::phaser {
namespace {

using test::Precision;

class PhaserHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_PHASER_PLUGIN); }
};

TEST_F(PhaserHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Phaser", "-Q^7", 7, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Rate", 0.1379f, "0.20 Hz"},
                                         {"Range", 0.5f, "1100 Hz"},
                                         {"Stages", 0.5f, "6"},
                                         {"Feedback", 0.5f, "50.0 %"},
                                         {"Depth", 0.5f, "50.0 %"}});
}

// Range shows whole hundreds although the sweep takes it continuously; the
// rate shows the note value while the stored Sync is on.
TEST_F(PhaserHost, DisplayTexts) {
  test::expectDisplayTexts(*plugin, {
      {kRange, 0.0f, "200 Hz"},      {kRange, 0.06f, "300 Hz"},     {kRange, 1.0f, "2000 Hz"},
      {kStages, 0.19f, "2"},         {kStages, 0.2f, "4"},          {kStages, 0.99f, "10"},
      {kStages, 1.0f, "12"},         {kStages, 1.5f, "12"},         {kStages, -2.0f, "2"},
      {kRate, 0.0f, "0.01 Hz"},      {kRate, 1.0f, "10.00 Hz"},     {kFeedback, 1.0f, "100.0 %"},
      {kSync, 1.0f, "true"},         {kRate, 0.0f, "8/1"},          {kRate, 0.5f, "1/2T"},
      {kRate, 1.0f, "1/32T"},
  });
}

// Depth 0 is the dry input, bit for bit, whatever the sweep and the feedback
// do, at every rate and in both process loops.
TEST(PhaserAudio, DepthZeroPassesTheDrySignal) {
  test::expectPassesTheInput(HV_PHASER_PLUGIN, {{kDepth, 0.0f}, {kFeedback, 1.0f}, {kStages, 1.0f}, {kRate, 1.0f}},
                             {22050.0f, 44100.0f, 96000.0f, 192000.0f});
}

// The level of a steady tone rises and falls as the notches sweep past it:
// once per 1 / rate, the left side at the rate of 0.9 times the knob. Free
// at the default rate (5 s on the right, about 6.1 s on the left), and
// synced to note values from the host's tempo and time signature. The
// per-sample factor of the sweep is single precision: at high rates and slow
// sweeps it is off by up to a few parts in a thousand.
TEST(PhaserAudio, SweepPeriodsFollowTheRateAndTheTempo) {
  const double defaultLeft = 1.0 / ((0.9 * 0.1379) * (0.9 * 0.1379) * 9.99 + 0.01);
  EXPECT_NEAR(defaultLeft, 6.1, 0.01);
  const struct {
    float rate;
    bool sync;
    float value;
    double tempo;
    int denominator;
    double rightSeconds, leftSeconds;
  } cases[] = {
      {22050.0f, false, 0.1379f, 120.0, 4, 5.0, defaultLeft},
      {96000.0f, false, 0.1379f, 120.0, 4, 5.0, defaultLeft},
      // "1/2T" on the right; the left's 0.45 picks "1/2D".
      {48000.0f, true, 0.5f, 120.0, 4, 2.0 / 3.0, 1.5},
      // In 6/8 the beat is an eighth: every note value lasts twice as long.
      {44100.0f, true, 0.5f, 120.0, 8, 4.0 / 3.0, 3.0},
      // At 90 BPM 0.62 picks "1/4T", the left's 0.558 "1/4D".
      {32000.0f, true, 0.62f, 90.0, 4, 4.0 / 9.0, 1.0},
  };
  for (const auto& c : cases) {
    test::expectLevelPeriods(HV_PHASER_PLUGIN, c.rate,
                             {{kSync, c.sync ? 1.0f : 0.0f}, {kRate, c.value}, {kFeedback, 0.0f}}, c.tempo,
                             c.denominator, 400.0f, c.rightSeconds, c.leftSeconds, 1e-2);
  }
}

// After the host's transport starts, both sweeps begin again at 100 Hz: the
// output is what a fresh instance started with the transport plays. (Then
// at 2.5 Hz the right sweep is falling; it turns at the bottom a sample or
// two late.)
TEST(PhaserAudio, TransportStartRestartsTheSweeps) {
  test::expectRestartsLikeAFreshInstance(HV_PHASER_PLUGIN, 48000.0f, {{kRate, 0.5f}}, test::Restart::TransportStart,
                                         2e-3f);
}

// A stored Stages or Feedback beyond 0..1 (a preset line, a host) plays as
// the nearest end: never more than 12 stages, never a loop gain above 0.95.
TEST(PhaserAudio, StoredValuesBeyondTheRangePlayAsItsEnds) {
  const struct {
    int index;
    float stored, end;
  } cases[] = {{kStages, 1.5f, 1.0f},
               {kStages, 1e9f, 1.0f},
               {kStages, -3.0f, 0.0f},
               {kFeedback, 4.0f, 1.0f},
               {kFeedback, -1.0f, 0.0f}};
  const auto in = test::noise(30000, 0.7f, 5);
  const test::Settings wide = {{kRate, 1.0f}, {kRange, 1.0f}, {kDepth, 1.0f}};
  for (const auto& c : cases) {
    test::Settings stored = wide;
    test::Settings atTheEnd = wide;
    stored.emplace_back(c.index, c.stored);
    atTheEnd.emplace_back(c.index, c.end);
    const auto out = test::HostRig(HV_PHASER_PLUGIN, {.rate = 22050.0f, .values = stored}).run(in);
    EXPECT_EQ(out, test::HostRig(HV_PHASER_PLUGIN, {.rate = 22050.0f, .values = atTheEnd}).run(in))
        << c.index << " " << c.stored;
    EXPECT_LE(test::peak(out.first), 1.41254f);  // the forced clip
  }
}

// The Rate pop-up follows the Sync button as the editor shows it.
TEST(PhaserEditor, RatePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, {52, 84}, "1/2T", "2.51 Hz");
}

}  // namespace
}  // namespace hv::phaser
