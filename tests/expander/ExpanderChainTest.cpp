// What the Expander changes in the keyed gate: the closed gain from Ratio
// (smoothed, with a stored value below 0 read as 0), no hold, and the rise
// from silence after construction.
#include <cmath>

#include "effects/expander/Parameters.h"
#include "tests/gate/GateRig.h"

namespace hv::test {
namespace {

using namespace expander;

constexpr size_t kSecond = 44100;

// Main input 0.3, silent key: the output settles at 0.3 times the closed gain.
float closedGain(ExpanderRig& rig, size_t frames = kSecond) {
  return runKeyed(rig, frames, 0.3f, constant(frames, 0.0f)).first.back() / 0.3f;
}

TEST(ExpanderChain, RatioSetsTheClosedGain) {
  const struct {
    float ratio;
    float gain;
  } cases[] = {
      {0.0f, 1.0f},     {1.0f, 0.1f},   {0.5f, 0.28567f}, {0.125f, 0.55f},
      // Below 0 only a preset or the host can store: read as 0, never NaN.
      {-0.5f, 1.0f},    {-8.0f, 1.0f},  {-1e30f, 1.0f},
  };
  for (const auto& c : cases) {
    ExpanderRig rig;
    rig.set(kRatio, c.ratio);
    const Channels out = runKeyed(rig, kSecond / 2, 0.3f, constant(kSecond / 2, 0.0f));
    EXPECT_TRUE(allFinite(out.first)) << c.ratio;
    EXPECT_NEAR(out.first.back() / 0.3f, c.gain, 1e-4f) << c.ratio;
  }
}

TEST(ExpanderChain, ALoudKeyOpensItFully) {
  ExpanderRig rig;
  rig.set(kRatio, 1.0f);
  EXPECT_NEAR(runKeyed(rig, kSecond / 4, 0.3f, alternating(kSecond / 4, 0.5f)).first.back(), 0.3f, 1e-6f);
}

TEST(ExpanderChain, RisesFromSilenceWithTheAttack) {
  ExpanderRig rig;
  rig.set(kRatio, 1.0f);
  rig.set(kAttack, 1.0f);  // 200 ms
  const Channels out = runKeyed(rig, kSecond, 0.3f, constant(kSecond, 0.0f));
  EXPECT_LT(out.first[0], 1e-4f);
  EXPECT_NEAR(out.first[kSecond / 5] / 0.3f, 0.1f * (1.0f - std::exp(-1.0f)), 1e-3f);
  EXPECT_NEAR(out.first.back() / 0.3f, 0.1f, 1e-3f);
}

TEST(ExpanderChain, ReleaseStartsOnTheFirstFrameBelowTheThreshold) {
  ExpanderRig rig;
  rig.set(kRatio, 1.0f);
  std::vector<float> key = alternating(kSecond / 4, 0.5f);
  std::fill(key.begin() + kSecond / 10, key.end(), 0.0f);
  const Channels out = runKeyed(rig, kSecond / 4, 0.3f, key);
  const size_t stop = kSecond / 10;
  EXPECT_NEAR(out.first[stop - 1], 0.3f, 1e-6f);
  EXPECT_LT(out.first[stop + 10], 0.3f);
  // 50 ms of release toward 0.1.
  EXPECT_NEAR(out.first[stop + kSecond / 20] / 0.3f, 0.1f + 0.9f * std::exp(-1.0f), 0.01f);
  // The hold length stays 0 whatever index 8 (Attack here) holds.
  ExpanderRig slow;
  slow.set(kRatio, 1.0f);
  slow.set(kAttack, 1.0f);
  const Channels held = runKeyed(slow, kSecond / 4, 0.3f, key);
  EXPECT_LT(held.first[stop + 10], held.first[stop - 1]);
}

TEST(ExpanderChain, RatioGlidesAndJumpsOnRefresh) {
  // Opening toward a larger closed gain follows the 0.1 ms attack, so the
  // output shows the closed gain's own 40 ms glide.
  ExpanderRig rig;
  rig.set(kRatio, 1.0f);
  EXPECT_NEAR(closedGain(rig), 0.1f, 1e-4f);
  rig.set(kRatio, 0.0f);
  const Channels glide = runKeyed(rig, kSecond / 4, 0.3f, constant(kSecond / 4, 0.0f));
  EXPECT_LT(glide.first[0] / 0.3f, 0.11f);
  EXPECT_NEAR(glide.first[281] / 0.3f, 1.0f - 0.9f * std::exp(-1.0f), 0.02f);  // one time constant
  EXPECT_NEAR(glide.first[kSecond / 10] / 0.3f, 1.0f, 1e-3f);

  rig.set(kRatio, 1.0f);
  EXPECT_NEAR(closedGain(rig), 0.1f, 1e-4f);
  rig.set(kRatio, 0.0f);
  rig.plugin->refreshParameters();
  EXPECT_NEAR(closedGain(rig, 100), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace hv::test
