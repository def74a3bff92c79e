// Kelvor's audio path: through the real entry at every rate in both
// precisions, no tilt leaves every sample alone and the tilt follows the
// one-pole split it is built from (which at full tilt cuts the top of the
// band by about 6 dB, not 12); in this process, the rate and the glide rules.
#include <cmath>

#include "effects/kelvor/Plugin.h"
#include "tests/dsp/Response.h"
#include "tests/kelvor/TiltResponse.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"

namespace hv::kelvor {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using namespace test::signals;

TEST(KelvorEntry, NoTiltPassesEverySampleUnchangedAtEveryRateInBothPrecisions) {
  const std::vector<float> in = noise(6000, 0.9f);
  for (float rate : kEveryRate) {
    for (bool wide : {false, true}) {
      for (float pivot : {0.0f, 1.0f}) {
        const HostOptions host{
            .rate = rate, .precision = wide ? Precision::Double : Precision::Single, .values = {{kFreq, pivot}}};
        EXPECT_EQ(test::HostRig(HV_KELVOR_PLUGIN, host).run(in), Channels(in, in)) << rate << " " << wide;
      }
    }
  }
}

TEST(KelvorEntry, TheTiltFollowsTheOnePoleSplitAtEveryRate) {
  struct Case {
    float freq;
    float gain;
  };
  const Case cases[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {1.0f, 0.8f}, {0.0f, 0.3f}};
  for (const Case& c : cases) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const HostOptions host{.rate = kEveryRate[r],
                             .precision = r % 2 == 1 ? Precision::Double : Precision::Single,
                             .values = {{kFreq, c.freq}, {kGain, c.gain}}};
      for (double hz : {30.0, 1000.0, 5000.0, 20000.0}) {
        if (hz > 0.45 * host.rate) continue;
        const double expected = tiltResponse(hz, host.rate, pivotHz(c.freq), tilt(c.gain));
        EXPECT_NEAR(test::entryGain(HV_KELVOR_PLUGIN, host, hz), expected, expected * 0.004)
            << "Freq " << c.freq << ", Gain " << c.gain << ", rate " << host.rate << ", " << hz << " Hz";
      }
    }
  }
}

// What full tilt gives at 44.1 kHz with the pivot at 1000 Hz: +12 dB in the
// lows, +8.8 dB at the pivot, and only about -6 dB at 20 kHz, since the
// one-pole keeps part of the signal up to half the rate.
TEST(KelvorEntry, FullTiltIsTwelveDecibelsBelowAndAboutSixAtTheTop) {
  const HostOptions host{.rate = 44100.0f, .values = {{kGain, 1.0f}}};
  const struct {
    double hz;
    double db;
  } figures[] = {{30.0, 12.0}, {1000.0, 8.8}, {5000.0, -1.3}, {10000.0, -4.7}, {20000.0, -6.0}};
  for (const auto& f : figures)
    EXPECT_NEAR(test::decibels(test::entryGain(HV_KELVOR_PLUGIN, host, f.hz, 0.05)), f.db, 0.1) << f.hz;
}

using KelvorRig = test::InProcessRig<Plugin>;

// The filters keep no tilt range until the host's first rate; the rate then
// reaches both, and their states stay through a change of rate.
TEST(KelvorChain, TheRateSetsTheTiltRangeAndKeepsTheState) {
  test::ScopedDataHome home;
  Plugin plugin(nullptr);
  EXPECT_EQ(plugin.leftFilter().rangeDb, 0.0f);
  plugin.setSampleRate(96000.0f);
  EXPECT_EQ(plugin.leftFilter().rangeDb, kTiltRangeDb);
  EXPECT_EQ(plugin.leftFilter().sampleRate, 96000.0f);

  KelvorRig rig;
  rig.set(kGain, 1.0f);
  rig.run(noise(1000));
  const float state = rig.plugin->leftFilter().lowState;
  ASSERT_NE(state, 0.0f);
  rig.plugin->setSampleRate(48000.0f);
  EXPECT_EQ(rig.plugin->leftFilter().lowState, state);
  EXPECT_EQ(rig.plugin->leftFilter().sampleRate, 48000.0f);
}

const test::Settings kWorking = {{kInput, 0.7f}, {kFreq, 0.8f}, {kGain, 0.9f}};

TEST(KelvorChain, RefreshTakesInputPivotAndTiltAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(KelvorChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(KelvorChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

}  // namespace
}  // namespace hv::kelvor
