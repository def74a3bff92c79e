// The Tarvel strip's audio path: no latency, polarity and input mode after
// the input meters, the shared sections at Tarvel's indices, and finite
// output at the rates that push the filters to their limits.
#include "tests/support/StripChecks.h"
#include "tests/tarvel/TarvelRig.h"

namespace hv::tarvel {
namespace {

TEST(TarvelChain, AtRestTheOutputIsTheInputOnTheSameSample) {
  TarvelRig rig;
  const auto left = noise(2000, 0.5f, 1);
  const auto right = noise(2000, 0.5f, 2);
  const auto out = rig.run(left, right);
  EXPECT_EQ(out.first, left);
  EXPECT_EQ(out.second, right);
}

TEST(TarvelChain, PolarityAndInputModes) {
  const struct {
    float mode;
    float invertLeft;
    float invertRight;
    float left, right;          // input
    float outLeft, outRight;    // expected
  } cases[] = {
      {0.0f, 0.0f, 0.0f, 0.5f, -0.25f, 0.5f, -0.25f},    // Normal
      {0.25f, 0.0f, 0.0f, 0.5f, -0.25f, -0.25f, 0.5f},   // Swap L/R
      {0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f},        // L Only with a silent right input
      {0.75f, 0.0f, 0.0f, 0.5f, -0.25f, -0.25f, -0.25f}, // R Only
      {1.0f, 0.0f, 0.0f, 1.0f, -1.0f, 0.0f, 0.0f},       // Mono Mix cancels opposite signs...
      {1.0f, 0.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1.0f},       // ...unless the right is inverted first
      {0.25f, 1.0f, 0.0f, 0.5f, 0.0f, 0.0f, -0.5f},      // inverted left leaves on the right
      {0.0f, 0.3f, 0.7f, 0.5f, -0.25f, -0.5f, 0.25f},    // any value above 0 inverts
      {0.2f, 0.0f, 0.0f, 0.5f, -0.25f, -0.25f, 0.5f},    // thresholds are strict
      {0.8f, 0.0f, 0.0f, 0.5f, -0.25f, 0.125f, 0.125f},
  };
  for (const auto& c : cases) {
    TarvelRig rig;
    rig.set(kInMode, c.mode);
    rig.set(kInvertL, c.invertLeft);
    rig.set(kInvertR, c.invertRight);
    const auto out = rig.run(std::vector<float>(64, c.left), std::vector<float>(64, c.right));
    EXPECT_EQ(out.first.back(), c.outLeft) << "mode " << c.mode << " invert " << c.invertLeft << c.invertRight;
    EXPECT_EQ(out.second.back(), c.outRight) << "mode " << c.mode << " invert " << c.invertLeft << c.invertRight;
  }
}

TEST(TarvelChain, InputMetersReadBeforePolarityAndMode) {
  TarvelRig rig;
  rig.set(kInput, 1.0f);  // +20 dB
  rig.set(kInMode, 1.0f);
  rig.set(kInvertL, 1.0f);
  rig.plugin->refreshParameters();
  const auto out = rig.run(std::vector<float>(256, 0.05f), std::vector<float>(256, 0.0f));
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.5f, 1e-6f);
  EXPECT_EQ(rig.plugin->getMeterLevel(kMeterInRight), 0.0f);
  EXPECT_NEAR(out.first.back(), -0.25f, 1e-6f);
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterOutRight), 0.25f, 1e-6f);
  EXPECT_EQ(rig.plugin->getMeterLevel(3), 0.0f);  // not fed
}

TEST(TarvelChain, BypassFadesToTheInputBeforePolarityAndMode) {
  TarvelRig rig;
  rig.set(kInMode, 0.5f);
  rig.set(kInvertL, 1.0f);
  rig.set(kBypass, 1.0f);
  const auto left = noise(20000, 0.5f, 3);
  const auto right = noise(20000, 0.5f, 4);
  const auto out = rig.run(left, right);
  EXPECT_NEAR(out.first.back(), left.back(), 1e-6f);
  EXPECT_NEAR(out.second.back(), right.back(), 1e-6f);
}

// The shared sections read HFQ, LFPkOn, HFPkOn and GTLoThr at Tarvel's indices.
TEST(TarvelChain, EqualiserBandShapesAndQAtTarvelsIndices) {
  test::expectLowBandBellOrShelf<Plugin>(kLFPkOn);

  const auto in = noise(8000);
  const auto highBand = [&](float q, float peaking) {
    TarvelRig rig;
    rig.set(kEQOn, 1.0f);
    rig.set(kHFGain, 0.9f);
    rig.set(kHFQ, q);
    rig.set(kHFPkOn, peaking);
    return rig.run(in).first;
  };
  EXPECT_NE(highBand(0.0f, 1.0f), highBand(1.0f, 1.0f));
  EXPECT_NE(highBand(0.0f, 1.0f), highBand(0.0f, 0.0f));
}

TEST(TarvelChain, GateRangeSwitchAtIndex38) { test::expectGateRangeSwitch<Plugin>(kGTLoThr); }

TEST(TarvelChain, CompressorFeedsMeterTwo) {
  TarvelRig rig;
  rig.set(kCompOn, 1.0f);
  rig.set(kCPThresh, 0.0f);  // -40 dB
  rig.set(kCPRatio, 1.0f);   // 10:1
  rig.run(sine(8000, 200.0f, 0.9f));
  const float gain = rig.plugin->getMeterLevel(kMeterComp);
  EXPECT_LT(gain, 0.1f);
  EXPECT_GT(gain, 0.0f);
  EXPECT_EQ(rig.plugin->getMeterLevel(3), 0.0f);
}

TEST(TarvelChain, OrderSwitchPositions) { test::expectOrderSwitchPositions<Plugin>(kStripIndices); }

// The knob laws as they are heard: a figure at the output for each.
TEST(TarvelChain, KnobLawsReachTheOutput) { test::expectLawsAtTheOutput(test::stripLawCases<Plugin>(kStripIndices)); }

// At 22.05 kHz the default low-pass cut-off (15 kHz) lies beyond Nyquist.
TEST(TarvelChain, StaysFiniteAtExtremeRatesAndAfterABadSample) {
  for (float rate : {22050.0f, 32000.0f, 192000.0f}) {
    TarvelRig rig({.rate = rate});
    for (int index : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn}) rig.set(index, 1.0f);
    rig.set(kHFGain, 1.0f);
    rig.set(kHFPkOn, 0.0f);
    rig.set(kHFFreq, 1.0f);  // 20 kHz
    rig.set(kInMode, 1.0f);
    const auto out = rig.run(noiseWithBadSamples(40000));
    const std::vector<float> tail(out.first.begin() + 20000, out.first.end());
    EXPECT_TRUE(allFinite(tail)) << rate;
    EXPECT_GT(peak(tail), 0.01f) << rate;
  }
  TarvelRig lowRate({.rate = 22050.0f});
  lowRate.set(kLPFOn, 1.0f);
  const auto out = lowRate.run(noise(20000));
  EXPECT_TRUE(allFinite(out.first));
  EXPECT_TRUE(allFinite(out.second));
  EXPECT_GT(peak(out.first), 0.01f);
}

}  // namespace
}  // namespace hv::tarvel
