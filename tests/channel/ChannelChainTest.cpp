// The Channel strip's audio path.
#include "tests/channel/ChannelRig.h"
#include "tests/support/StripChecks.h"

namespace hv::test {
namespace {

using namespace channel;

TEST(ChannelChain, AllSectionsOffIsAPureDelayOfTheLimiterWindow) {
  ChannelRig rig;
  const auto in = noise(2000);
  const auto out = rig.run(in);
  for (size_t i = 0; i < in.size(); ++i) {
    const float expected = i < 66 ? 0.0f : in[i - 66];
    ASSERT_EQ(out.first[i], expected) << i;
    ASSERT_EQ(out.second[i], expected) << i;
  }
}

TEST(ChannelChain, BypassCrossfadesToTheUndelayedInput) {
  ChannelRig rig;
  rig.set(kOutput, 0.0f);  // processed = 0.1 x, so the mix shows the fade position
  const std::vector<float> dc(44100, 1.0f);
  rig.run(std::vector<float>(1000, 1.0f));
  rig.set(kBypass, 0.5f);  // anything but 0 bypasses
  auto out = rig.run(std::vector<float>(1764, 1.0f)).first;
  const float m = (out.back() - 0.1f) / 0.9f;
  EXPECT_NEAR(m, 1.0f - std::exp(-2.0f * static_cast<float>(M_PI)), 1e-3f);

  // A refresh does not cut the fade short.
  rig.plugin->refreshParameters();
  const float next = rig.run({1.0f}).first[0];
  EXPECT_LT(next, 1.0f);
  EXPECT_GT(next, out.back());

  const auto in = noise(44100);
  out = rig.run(in).first;
  EXPECT_NEAR(out.back(), in.back(), 1e-6f);  // dry: no latency
}

TEST(ChannelChain, OrderSwitchPositions) { expectOrderSwitchPositions<Plugin>(kStripIndices); }

// The limiter's release recovers its gain by 99 % of the way in v^2 * 950 + 50
// ms: over 100 ms of 287.5 ms, its envelope's distance to the threshold
// shrinks to 0.01^(100 / 287.5).
float limiterRelease(ChannelRig& rig) {
  const auto out = rig.run(laws::steps({{2000, 1.0f}, {20000, 0.01f}})).first;
  const size_t start = 2000 + 66 + 66 + 100;  // the loud frames out of the delay and the window
  const auto distance = [&](size_t i) { return 0.1f / (out[i] / 0.01f) - 0.1f; };  // env - threshold
  return distance(start + 4410) / distance(start);
}

// The knob laws as they are heard: a figure at the output for each.
TEST(ChannelChain, KnobLawsReachTheOutput) {
  auto cases = stripLawCases<Plugin>(kStripIndices);
  cases.push_back({"LMRel 0.5: 287.5 ms", {{kLimitOn, 1}, {kLMThresh, 0.5f}, {kLMRel, 0.5f}}, limiterRelease,
                   std::pow(0.01, 100.0 / 287.5), 0.01});
  expectLawsAtTheOutput(cases);
}

TEST(ChannelChain, FlatEqualiserRunsNoBand) {
  const auto in = noise(4000);
  ChannelRig off;
  ChannelRig flat;
  flat.set(kEQOn, 1.0f);
  flat.set(kLFQ, 1.0f);
  flat.set(kHFFreq, 1.0f);
  flat.set(kHFPkOn, 0.0f);
  EXPECT_EQ(flat.run(in), off.run(in));
}

TEST(ChannelChain, LowBandIsABellOrAShelf) { expectLowBandBellOrShelf<Plugin>(kLFPkOn); }

TEST(ChannelChain, CompressorMixZeroStillMetersItsGain) {
  const auto in = sine(8000, 200.0f, 0.9f);
  ChannelRig dry;
  ChannelRig rig;
  rig.set(kCompOn, 1.0f);
  rig.set(kCPThresh, 0.0f);  // -40 dB
  rig.set(kCPRatio, 1.0f);   // 10:1
  rig.set(kCPMakeup, 1.0f);
  rig.set(kCPMix, 0.0f);
  rig.plugin->refreshParameters();
  EXPECT_EQ(rig.run(in), dry.run(in));
  const float gain = rig.plugin->getMeterLevel(kMeterComp);
  EXPECT_LT(gain, 0.1f);
  EXPECT_GT(gain, 0.0f);
}

TEST(ChannelChain, LimiterCatchesPeaksUnlessBypassed) {
  const auto in = sine(8000, 100.0f, 0.9f);
  ChannelRig rig;
  rig.set(kLimitOn, 1.0f);
  rig.set(kLMThresh, 0.5f);  // -20 dB
  rig.set(kLMClip, 0.25f);   // ceiling -20 dB
  rig.plugin->refreshParameters();
  EXPECT_LE(peak(rig.run(in).first, 66), 0.1f + 1e-6f);
  EXPECT_LT(rig.plugin->getMeterLevel(kMeterLimiter), 0.2f);

  // Bypassed, the limiter neither limits nor meters.
  rig.set(kBypass, 1.0f);
  rig.run(in);
  rig.set(kBypass, 0.0f);
  EXPECT_EQ(rig.plugin->getMeterLevel(kMeterLimiter), 1.0f);
}

TEST(ChannelChain, GateRangeSwitch) { expectGateRangeSwitch<Plugin>(kGTLoThr); }

TEST(ChannelChain, MetersReadAfterInputGainAndBeforeTheClip) {
  ChannelRig rig;
  rig.set(kInput, 1.0f);   // +20 dB
  rig.set(kOutput, 1.0f);  // +20 dB
  rig.plugin->refreshParameters();
  const auto out = rig.run(std::vector<float>(1000, 0.05f));
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.5f, 1e-6f);
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterOutRight), 5.0f, 1e-5f);
  EXPECT_EQ(out.first.back(), 1.41254f);
  EXPECT_EQ(rig.plugin->getMeterLevel(kMeterComp), 1.0f);  // rest: compressor off
}

TEST(ChannelChain, RateChangeMakesSmoothersJump) {
  ChannelRig rig;
  rig.run(std::vector<float>(100, 0.1f));
  rig.set(kInput, 1.0f);
  rig.run({0.1f});
  EXPECT_LT(rig.plugin->getMeterLevel(kMeterInLeft), 0.5f);  // glides
  rig.set(kInput, 0.0f);
  rig.plugin->setSampleRate(48000.0f);
  rig.run({0.1f});
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.01f, 1e-8f);  // at once
}

TEST(ChannelChain, StaysFiniteAtExtremeRatesAndAfterABadSample) {
  const struct {
    float rate;
  } cases[] = {{22050.0f}, {32000.0f}, {192000.0f}};
  for (const auto& c : cases) {
    ChannelRig rig({.rate = c.rate});
    for (int index : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn}) rig.set(index, 1.0f);
    rig.set(kHFGain, 1.0f);
    rig.set(kHFPkOn, 0.0f);
    rig.set(kHFFreq, 1.0f);  // 20 kHz
    const auto out = rig.run(noiseWithBadSamples(40000));
    const std::vector<float> tail(out.first.begin() + 20000, out.first.end());
    EXPECT_TRUE(allFinite(tail)) << c.rate;
    EXPECT_GT(peak(tail), 0.01f) << c.rate;
  }
}

}  // namespace
}  // namespace hv::test
