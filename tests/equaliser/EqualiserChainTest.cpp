// The Equaliser's audio path: through the real entry at every rate in both
// precisions, the defaults leave every sample alone and each band follows
// its response, held below half the rate where its frequency passes it; in
// this process, the glide rules, the bell/shelf switches and the skip rule.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Laws.h"
#include "effects/equaliser/Plugin.h"
#include "tests/dsp/Response.h"
#include "tests/equaliser/BandResponse.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"

namespace hv::equaliser {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using namespace test::signals;

TEST(EqualiserEntry, DefaultsPassEverySampleUnchangedAtEveryRateInBothPrecisions) {
  const std::vector<float> in = noise(6000, 0.9f);
  for (float rate : kEveryRate) {
    for (Precision precision : {Precision::Single, Precision::Double}) {
      const Channels out = test::HostRig(HV_EQUALISER_PLUGIN, {.rate = rate, .precision = precision}).run(in);
      const char* loop = precision == Precision::Double ? " 64-bit" : " 32-bit";
      EXPECT_EQ(out.first, in) << rate << loop;
      EXPECT_EQ(out.second, in) << rate << loop;
    }
  }
}

struct BandCase {
  Band band;
  float hz;  // the band's frequency by its law
  float shape;
  float gain;
  test::Settings settings;
};

// One case per band and form; the HF bell at the top of its range, 20 kHz,
// which passes half the rate at 22.05 and 32 kHz.
std::vector<BandCase> bandCases() {
  return {
      {kLowCut, highPassHz(0.25f), 0.0f, 0.5f, {{kLoCut, 0.25f}}},
      {kLowBell, lowFreqHz(0.6f), 0.3f, 1.0f, {{kLFFreq, 0.6f}, {kLFQ, 0.3f}, {kLFGain, 1.0f}}},
      {kLowShelf, lowFreqHz(0.4f), 0.0f, 0.2f, {{kLFPeakOn, 0.0f}, {kLFFreq, 0.4f}, {kLFGain, 0.2f}}},
      {kLowMid, lowMidFreqHz(0.5f), 1.0f, 0.75f, {{kLMFQ, 1.0f}, {kLMFGain, 0.75f}}},
      {kHighMid, highMidFreqHz(0.7f), 0.5f, 0.1f, {{kHMFFreq, 0.7f}, {kHMFQ, 0.5f}, {kHMFGain, 0.1f}}},
      {kHighBell, highFreqHz(1.0f), 0.6f, 0.9f, {{kHFFreq, 1.0f}, {kHFQ, 0.6f}, {kHFGain, 0.9f}}},
      {kHighShelf, highFreqHz(0.3f), 1.0f, 0.0f, {{kHFPeakOn, 0.0f}, {kHFFreq, 0.3f}, {kHFQ, 1.0f}, {kHFGain, 0.0f}}},
  };
}

// Half an octave below, at and an octave above each band's frequency, up to
// 0.45 of the rate; 64-bit processing at every other rate.
TEST(EqualiserEntry, EachBandFollowsItsResponseAtEveryRate) {
  for (const BandCase& c : bandCases()) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const double rate = kEveryRate[r];
      // At and above half the rate a band sits at 0.98 of it.
      const double hz = std::min<double>(c.hz, 0.98 * rate / 2.0);
      const HostOptions host{
          .rate = kEveryRate[r], .precision = r % 2 == 1 ? Precision::Double : Precision::Single, .values = c.settings};
      for (double probe : {hz / 2.0, hz, hz * 2.0}) {
        if (probe > 0.45 * rate) continue;
        const double measured = test::entryGain(HV_EQUALISER_PLUGIN, host, probe);
        const Complex s = test::warpedAxis(probe, rate, std::tan(test::kPi * hz / rate));
        const double expected = std::abs(bandResponse(c.band, s, c.shape, c.gain));
        EXPECT_NEAR(measured, expected, 0.002 + expected * 0.004)
            << "band " << c.band << " at " << c.hz << " Hz, rate " << rate << ", probe " << probe << " Hz";
      }
    }
  }
}

// Every frequency and the low cut at the top, every Q at its narrowest, all
// gains at one end, bells or shelves: quiet noise stays quiet below 40 kHz.
TEST(EqualiserEntry, EveryTopSettingStaysFiniteAndBoundedAtLowRates) {
  const std::vector<float> in = noise(64000, 0.02f);
  for (float rate : test::kLowRates) {
    for (float gain : {0.0f, 1.0f}) {
      for (float bell : {0.0f, 1.0f}) {
        HostOptions host{.rate = rate,
                         .precision = bell > 0.0f ? Precision::Double : Precision::Single,
                         .values = {{kLFPeakOn, bell}, {kHFPeakOn, bell}}};
        for (int i : {kLFFreq, kLMFFreq, kHMFFreq, kHFFreq, kLoCut, kLFQ, kLMFQ, kHMFQ, kHFQ})
          host.values.push_back({i, 1.0f});
        for (int i : {kLFGain, kLMFGain, kHMFGain, kHFGain}) host.values.push_back({i, gain});
        const Channels out = test::HostRig(HV_EQUALISER_PLUGIN, host).run(in);
        ASSERT_EQ(out.first.size(), in.size());
        EXPECT_TRUE(allFinite(out.first));
        EXPECT_LT(peak(out.first), 0.5f) << rate << " Hz, gain " << gain << ", bells " << bell;
        EXPECT_GT(peak(out.first, 32000), 0.001f) << rate << " Hz, gain " << gain << ", bells " << bell;
      }
    }
  }
}

using EqualiserRig = test::InProcessRig<Plugin>;

const test::Settings kWorking = {{kInput, 0.7f},  {kLFGain, 0.9f}, {kHMFGain, 0.2f},
                                 {kHFFreq, 0.3f}, {kHFGain, 0.8f}, {kLoCut, 0.2f}};

TEST(EqualiserChain, RefreshTakesTheBandValuesAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(EqualiserChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(EqualiserChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// The switch acts on the next frame, without a glide; the bell left behind
// keeps its state to resume from.
TEST(EqualiserChain, BellShelfSwitchActsOnTheNextFrame) {
  EqualiserRig rig;
  rig.set(kLFGain, 0.9f);
  rig.run(noise(1000));
  const auto bell = rig.plugin->filterBands().lowBell;
  rig.set(kLFPeakOn, 0.0f);
  rig.run(std::vector<float>(1, 0.5f));
  EXPECT_NE(rig.plugin->filterBands().lowShelf.cornerState.y1[0], 0.0);
  rig.run(noise(1000));
  EXPECT_TRUE(sameBytes(rig.plugin->filterBands().lowBell, bell));
}

// A band skips only while its smoothed gain is exactly 0.5: after a glide
// back it keeps running until a refresh makes the gain jump there.
TEST(EqualiserChain, ABandGlidingBackToFlatRunsOnUntilTheNextJump) {
  EqualiserRig rig;
  rig.set(kLMFGain, 0.8f);
  rig.run(noise(4096));
  rig.set(kLMFGain, 0.5f);
  rig.run(noise(44100));
  const auto running = rig.plugin->filterBands().lowMidBell;
  rig.run(noise(64));
  EXPECT_FALSE(sameBytes(rig.plugin->filterBands().lowMidBell, running));
  rig.plugin->refreshParameters();
  const auto skipped = rig.plugin->filterBands().lowMidBell;
  rig.run(noise(64));
  EXPECT_TRUE(sameBytes(rig.plugin->filterBands().lowMidBell, skipped));
}

}  // namespace
}  // namespace hv::equaliser
