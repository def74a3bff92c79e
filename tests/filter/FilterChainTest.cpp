// The Filter's audio path: through the real entry at every rate in both
// precisions, every mode and slope follows its stages' response (the
// band-pass at unit gain at the cut-off, the notch removing it), with the
// top cut-off held at 0.98 of half the rate below 40 kHz and bounded there;
// in this process, the glide rules.
#include <algorithm>
#include <cmath>

#include "effects/filter/Plugin.h"
#include "tests/dsp/Response.h"
#include "tests/filter/StageResponse.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"

namespace hv::filter {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using namespace test::signals;

TEST(FilterEntry, EveryModeAndSlopeFollowsItsStagesAtEveryRate) {
  struct Case {
    int mode;
    int slope;
    float cut;
  };
  // Each mode with another slope; the low-pass once more at the top.
  const Case cases[] = {{0, 1, 0.4f}, {1, 2, 0.3f}, {2, 0, 0.45f}, {3, 3, 0.35f}, {0, 0, 1.0f}};
  for (const Case& c : cases) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const double rate = kEveryRate[r];
      const HostOptions host{
          .rate = kEveryRate[r],
          .precision = r % 2 == 1 ? Precision::Double : Precision::Single,
          .values = {
              {kMode, static_cast<float>(c.mode) / 3.0f}, {kSlope, static_cast<float>(c.slope) / 3.0f}, {kCut, c.cut}}};
      const double cutHz = std::min<double>(cubicHz10(c.cut), 0.98 * rate / 2.0);
      for (double hz : {cutHz / 2.0, cutHz, cutHz * 2.0}) {
        if (hz > 0.45 * rate) continue;
        const Complex s = test::warpedAxis(hz, rate, std::tan(test::kPi * cutHz / rate));
        const double expected = std::pow(std::abs(stage(static_cast<FilterMode>(c.mode), s)), c.slope + 1);
        EXPECT_NEAR(test::entryGain(HV_FILTER_PLUGIN, host, hz), expected, 0.002 + expected * 0.004)
            << "mode " << c.mode << ", slope " << c.slope << ", rate " << rate << ", " << hz << " Hz";
      }
    }
  }
}

// The cut-off at the top (20 kHz) in every mode at 48 dB per octave: quiet
// noise stays quiet below 40 kHz.
TEST(FilterEntry, TopCutOffStaysFiniteAndBoundedAtLowRates) {
  const std::vector<float> in = noise(64000, 0.02f);
  for (float rate : test::kLowRates) {
    for (int mode = 0; mode < 4; ++mode) {
      const HostOptions host{.rate = rate,
                             .precision = mode % 2 == 1 ? Precision::Double : Precision::Single,
                             .values = {{kMode, static_cast<float>(mode) / 3.0f}, {kSlope, 1.0f}, {kCut, 1.0f}}};
      const Channels out = test::HostRig(HV_FILTER_PLUGIN, host).run(in);
      ASSERT_EQ(out.first.size(), in.size());
      EXPECT_TRUE(allFinite(out.first));
      EXPECT_LT(peak(out.first), 0.2f) << rate << " Hz, mode " << mode;
    }
  }
}

const test::Settings kWorking = {{kCut, 0.3f}, {kMode, 1.0f / 3.0f}, {kSlope, 2.0f / 3.0f}};

TEST(FilterChain, RefreshTakesTheCutOffAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(FilterChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(FilterChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

}  // namespace
}  // namespace hv::filter
