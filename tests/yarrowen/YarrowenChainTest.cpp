// Yarrowen's audio path: through the real entry at every rate in both
// precisions, the pair follows the product of its two sections, with a
// cut-off past half the rate held at 0.98 of it, and each section's gain at
// its cut-off is the Q its resonance gives; crossed cut-offs only attenuate;
// in this process, the glide rules.
#include <algorithm>
#include <cmath>

#include "effects/yarrowen/Plugin.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"
#include "tests/yarrowen/PairResponse.h"

namespace hv::yarrowen {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using namespace test::signals;

// The defaults (10 Hz to 20 kHz) come close to passing the signal, not
// sample for sample; a full resonance peaks at Q 14.1.
TEST(YarrowenEntry, ThePairFollowsItsSectionsAtEveryRate) {
  struct Case {
    float hpfCut, hpfRes, lpfCut, lpfRes;
  };
  const Case cases[] = {{0.0f, 0.0f, 1.0f, 0.0f}, {0.37f, 1.0f, 1.0f, 0.0f}, {0.17f, 0.3f, 0.47f, 1.0f}};
  for (const Case& c : cases) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const double rate = kEveryRate[r];
      const HostOptions host{
          .rate = kEveryRate[r],
          .precision = r % 2 == 1 ? Precision::Double : Precision::Single,
          .values = {{kHPFCut, c.hpfCut}, {kHPFRes, c.hpfRes}, {kLPFCut, c.lpfCut}, {kLPFRes, c.lpfRes}}};
      const double highHz = std::min<double>(cubicHz10(c.hpfCut), 0.98 * rate / 2.0);
      const double lowHz = std::min<double>(cubicHz10(c.lpfCut), 0.98 * rate / 2.0);
      for (double hz : {100.0, 1000.0, 2000.0, 6000.0, 15000.0}) {
        if (hz > 0.45 * rate) continue;
        const double expected =
            pairGain(hz, rate, highHz, resonanceDamping(c.hpfRes), lowHz, resonanceDamping(c.lpfRes));
        EXPECT_NEAR(test::entryGain(HV_YARROWEN_PLUGIN, host, hz, 0.05), expected, 0.002 + expected * 0.004)
            << c.hpfCut << "/" << c.lpfCut << ", rate " << rate << ", " << hz << " Hz";
      }
    }
  }
}

// At its own cut-off a section's gain is its Q, 1 / (sqrt 2 * (1 - 0.95 *
// Res)): 0.7071 (Butterworth) at Res 0 up to 14.142 at Res 1. The other
// section, Butterworth at 10 Hz or 20 kHz, takes less than 1e-5 of it.
TEST(YarrowenEntry, ResonanceSetsTheGainAtTheCutOff) {
  struct Section {
    const char* name;
    int cut, res;
    float cutValue;
    double hz;  // its cut-off
  };
  const Section highPass{"high-pass", kHPFCut, kHPFRes, 0.37f, 1022.5535};
  const Section lowPass{"low-pass", kLPFCut, kLPFRes, 0.47f, 2085.4216};
  const struct {
    const Section& section;
    float res;
    double q;
  } cases[] = {
      {highPass, 0.0f, 0.70710678}, {highPass, 0.25f, 0.92735316}, {highPass, 0.5f, 1.3468701},
      {highPass, 0.75f, 2.4595018}, {highPass, 0.9f, 4.8765985},   {highPass, 1.0f, 14.142136},
      {lowPass, 0.0f, 0.70710678},  {lowPass, 0.5f, 1.3468701},    {lowPass, 0.9f, 4.8765985},
      {lowPass, 1.0f, 14.142136},
  };
  for (const auto& c : cases) {
    for (float rate : {44100.0f, 96000.0f}) {
      const HostOptions host{.rate = rate, .values = {{c.section.cut, c.section.cutValue}, {c.section.res, c.res}}};
      EXPECT_NEAR(test::entryGain(HV_YARROWEN_PLUGIN, host, c.section.hz, 0.04), c.q, c.q * 2e-4)
          << c.section.name << " at Res " << c.res << ", rate " << rate;
    }
  }
}

// The high-pass at the top, the low-pass at the bottom: little is left, and
// it is finite. Both at the top at full resonance below 40 kHz: bounded.
TEST(YarrowenEntry, CrossedAndTopCutOffsStayFiniteAndBounded) {
  const std::vector<float> in = noise(64000, 0.02f);
  const Channels crossed =
      test::HostRig(HV_YARROWEN_PLUGIN, {.rate = 44100.0f, .values = {{kHPFCut, 1.0f}, {kLPFCut, 0.0f}}}).run(in);
  ASSERT_EQ(crossed.first.size(), in.size());
  EXPECT_TRUE(allFinite(crossed.first));
  EXPECT_LT(peak(crossed.first, 4000), 1e-4f);
  for (float rate : test::kLowRates) {
    for (bool wide : {false, true}) {
      const HostOptions host{.rate = rate,
                             .precision = wide ? Precision::Double : Precision::Single,
                             .values = {{kHPFCut, 1.0f}, {kHPFRes, 1.0f}, {kLPFCut, 1.0f}, {kLPFRes, 1.0f}}};
      const Channels out = test::HostRig(HV_YARROWEN_PLUGIN, host).run(in);
      ASSERT_EQ(out.first.size(), in.size());
      EXPECT_LT(peak(out.first), 0.5f) << rate;
      EXPECT_GT(peak(out.first, 32000), 0.001f) << rate;
    }
  }
}

const test::Settings kWorking = {{kHPFCut, 0.3f}, {kHPFRes, 0.6f}, {kLPFCut, 0.5f}, {kLPFRes, 0.4f}};

TEST(YarrowenChain, RefreshTakesTheCutOffsAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(YarrowenChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(YarrowenChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

}  // namespace
}  // namespace hv::yarrowen
