// Plenvik's audio path: through the real entry at every rate in both
// precisions, the bands summed with their gains follow the crossovers'
// response, the kills cut and restore at once, and the top crossovers stay
// bounded below 40 kHz; in this process, the glide rules.
#include <algorithm>
#include <cmath>

#include "effects/plenvik/Plugin.h"
#include "tests/plenvik/IsolatorResponse.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"

namespace hv::plenvik {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using test::Setting;
using namespace test::signals;

struct GainsCase {
  BandGains gains;
  std::vector<Setting> settings;
};

// At the defaults the sum is flat in level (an all-pass, so not the input
// sample for sample); then gains, kills and a gain at 0 after its glide.
TEST(PlenvikEntry, TheBandsFollowTheirGainsAtEveryRate) {
  const GainsCase cases[] = {
      {{1.0f, 1.0f, 1.0f}, {}},
      {{2.0f, 0.5f, 0.0f}, {{kGainLo, 1.0f}, {kGainMid, 0.25f}, {kKillHi, 1.0f}}},
      {{0.0f, 1.0f, 1.4f}, {{kGainLo, 0.0f}, {kGainHi, 0.7f}}},
  };
  for (const GainsCase& c : cases) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const HostOptions host{
          .rate = kEveryRate[r], .precision = r % 2 == 1 ? Precision::Double : Precision::Single, .values = c.settings};
      for (double hz : {60.0, 250.0, 800.0, 2500.0, 9000.0}) {
        if (hz > 0.45 * host.rate) continue;
        const double expected = isolatorGain(hz, host.rate, 250.0, 2500.0, c.gains);
        EXPECT_NEAR(test::entryGain(HV_PLENVIK_PLUGIN, host, hz), expected, 0.002 + expected * 0.004)
            << "gains " << c.gains.low << "/" << c.gains.mid << "/" << c.gains.high << ", rate " << host.rate << ", "
            << hz << " Hz";
      }
    }
  }
}

// Through the entry, between blocks: a kill silences its band on the next
// frame, and its release brings the band back at once at its glided gain.
// The splitter runs the same whatever the gains, so the references are runs
// whose mid gain is 0 or 1 from the start.
TEST(PlenvikEntry, KillsCutAndRestoreOnTheNextFrame) {
  const std::vector<float> in = noise(1536, 0.5f);
  test::ScopedDataHome home;
  auto killed = test::loadPlugin(HV_PLENVIK_PLUGIN);
  auto silentMid = test::loadPlugin(HV_PLENVIK_PLUGIN);
  auto plain = test::loadPlugin(HV_PLENVIK_PLUGIN);
  ASSERT_TRUE(killed && silentMid && plain);
  for (auto* p : {killed.get(), silentMid.get(), plain.get()}) {
    p->setSampleRate(48000.0f);
    p->resume();
  }
  silentMid->setParameter(kGainMid, 0.0f);
  const auto block = [&](host::Instance& p, size_t from) {
    const std::vector<float> part(in.begin() + static_cast<ptrdiff_t>(from), in.begin() + static_cast<ptrdiff_t>(from + 512));
    return test::processBlock<float>(p, {part, part})[0];
  };
  for (auto* p : {killed.get(), silentMid.get(), plain.get()}) block(*p, 0);
  killed->setParameter(kKillMid, 1.0f);
  EXPECT_EQ(block(*killed, 512), block(*silentMid, 512));
  killed->setParameter(kKillMid, 0.0f);
  block(*plain, 512);
  EXPECT_EQ(block(*killed, 1024), block(*plain, 1024));
}

// Both crossovers at the top (5 and 18 kHz), every band at +6 dB: quiet
// noise stays quiet below 40 kHz.
TEST(PlenvikEntry, TopCrossoversStayFiniteAndBoundedAtLowRates) {
  const std::vector<float> in = noise(64000, 0.02f);
  for (float rate : test::kLowRates) {
    for (bool wide : {false, true}) {
      const HostOptions host{
          .rate = rate,
          .precision = wide ? Precision::Double : Precision::Single,
          .values = {{kFreqLo, 1.0f}, {kFreqHi, 1.0f}, {kGainLo, 1.0f}, {kGainMid, 1.0f}, {kGainHi, 1.0f}}};
      const Channels out = test::HostRig(HV_PLENVIK_PLUGIN, host).run(in);
      ASSERT_EQ(out.first.size(), in.size());
      EXPECT_LT(peak(out.first), 0.2f) << rate;
      EXPECT_GT(peak(out.first, 32000), 0.01f) << rate;
    }
  }
}

const test::Settings kWorking = {{kInput, 0.7f}, {kGainLo, 0.9f}, {kGainHi, 0.2f}, {kFreqLo, 0.5f}, {kFreqHi, 0.8f}};

TEST(PlenvikChain, RefreshTakesGainsAndCrossoversAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(PlenvikChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(PlenvikChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

}  // namespace
}  // namespace hv::plenvik
