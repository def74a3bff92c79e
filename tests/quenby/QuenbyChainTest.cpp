// The de-esser's audio path: the split summed again, the mid band alone
// compressed, the laws at their ends, the bypass fade and the smoothers.
#include <cmath>
#include <limits>

#include "core/Laws.h"
#include "tests/quenby/QuenbyRig.h"

namespace hv::quenby {
namespace {

// The steady part of a render.
constexpr size_t kSettled = 8000;

float settledPeak(QuenbyRig& rig, float hz, float amplitude = 0.5f) {
  return peak(rig.run(sine(20000, hz, amplitude)).first, kSettled);
}

void compressHard(QuenbyRig& rig) {
  rig.set(kThresh, 0.0f);  // -80 dB
  rig.set(kAmount, 1.0f);  // 10:1
}

TEST(QuenbyChain, AtTheDefaultsTheBandsAddUpToTheInputLevel) {
  for (float hz : {60.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 16000.0f}) {
    QuenbyRig rig;
    EXPECT_NEAR(settledPeak(rig, hz), 0.5f, 0.005f) << hz;
    EXPECT_EQ(rig.plugin->getMeterLevel(kMeterGain), 1.0f) << hz;
  }
}

TEST(QuenbyChain, OnlyTheMidBandIsCompressed) {
  const struct {
    float hz;
    float low;
    float high;
  } cases[] = {
      {kLowHz, 0.49f, 0.51f},  // below the lower edge: untouched
      {kMidHz, 0.0f, 0.05f},  // what the low and high bands still carry of it
      {18000.0f, 0.45f, 0.51f},
  };
  for (const auto& c : cases) {
    QuenbyRig rig;
    compressHard(rig);
    const float level = settledPeak(rig, c.hz);
    EXPECT_GE(level, c.low) << c.hz;
    EXPECT_LE(level, c.high) << c.hz;
  }
  QuenbyRig rig;
  compressHard(rig);
  settledPeak(rig, kMidHz);
  EXPECT_LT(rig.plugin->getMeterLevel(kMeterGain), 0.001f);
}

TEST(QuenbyChain, AmountZeroOrBelowLeavesTheMidBandAlone) {
  const auto in = noise(8000, 0.9f);
  QuenbyRig plain;
  const Channels expected = plain.run(in);
  // A stored value below 0 (an edited preset) counts as 0: the cube root of
  // it must not turn the gain into NaN.
  for (float amount : {0.0f, -0.5f, -std::numeric_limits<float>::infinity()}) {
    QuenbyRig rig;
    rig.set(kThresh, 0.0f);
    rig.set(kAmount, amount);
    EXPECT_EQ(rig.run(in), expected) << amount;
    EXPECT_EQ(rig.plugin->getMeterLevel(kMeterGain), 1.0f) << amount;
  }
}

TEST(QuenbyChain, SlopeLawAtItsEnds) {
  EXPECT_EQ(compressorSlope(0.0f), 1.0f);
  EXPECT_NEAR(compressorSlope(1.0f), 0.1f, 1e-6f);
  EXPECT_NEAR(compressorSlope(0.5f), 0.2857f, 1e-4f);
  // Stored values below 0 read as 0, NaN as the default (0.5).
  QuenbyRig rig;
  rig.set(kAmount, -0.2f);
  EXPECT_EQ(rig.plugin->units(kAmount), 1.0f);
  rig.set(kAmount, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(rig.plugin->units(kAmount), compressorSlope(0.5f));
}

TEST(QuenbyChain, EdgesInEitherOrderGiveTheSameBand) {
  const auto in = noise(8000, 0.8f);
  const auto render = [&](float freqLo, float freqHi) {
    QuenbyRig rig;
    rig.set(kListen, 1.0f);
    rig.set(kThresh, 0.5f);
    rig.set(kFreqLo, freqLo);
    rig.set(kFreqHi, freqHi);
    return rig.run(in);
  };
  const Channels reversed = render(1.0f, 0.0f);              // 10 000 Hz and 1500 Hz
  const Channels ordered = render(std::cbrt(1.0f / 18.0f), 0.8570939f);  // 1500 Hz and 10 000 Hz
  for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(reversed.first[i], ordered.first[i], 1e-4f) << i;
  EXPECT_GT(peak(reversed.first), 0.1f);
}

TEST(QuenbyChain, ThresholdTopIsExactlyZeroDecibels) {
  const auto loudMid = sine(8000, kMidHz, 1.3f);
  const auto render = [&](float thresh) {
    QuenbyRig rig;
    rig.set(kThresh, thresh);
    return rig.run(loudMid);
  };
  const Channels top = render(1.0f);
  EXPECT_EQ(render(0.99999f), top);
  EXPECT_NE(render(0.9999f), top);
}

TEST(QuenbyChain, ListenGivesTheCompressedMidBandAloneAndItsMeters) {
  QuenbyRig low;
  low.set(kListen, 1.0f);
  EXPECT_LT(settledPeak(low, kLowHz), 0.005f);

  QuenbyRig mid;
  mid.set(kListen, 0.3f);
  mid.set(kThresh, 0.5f);  // -40 dB
  mid.set(kAmount, 0.0f);  // no reduction: the band itself
  const auto tone = sine(20000, kMidHz, 0.5f);
  mid.run({tone.begin(), tone.begin() + kSettled});
  mid.plugin->getMeterLevel(kMeterOutLeft);  // past the onset
  const float band = peak(mid.run({tone.begin() + kSettled, tone.end()}).first);
  EXPECT_GT(band, 0.45f);
  EXPECT_LT(band, 0.5f);
  EXPECT_EQ(mid.plugin->getMeterLevel(kMeterOutLeft), band);
  mid.set(kAmount, 1.0f);
  EXPECT_LT(settledPeak(mid, kMidHz), 0.05f);

  // Bypass fades the listened band out to the input.
  mid.set(kBypass, 1.0f);
  const auto in = sine(44100, kLowHz, 0.5f);
  const auto out = mid.run(in).first;
  EXPECT_NEAR(out.back(), in.back(), 1e-5f);
}

TEST(QuenbyChain, BypassFadesToTheInputBeforeItsGainAndMetersRest) {
  QuenbyRig rig;
  rig.set(kInput, 1.0f);  // +20 dB
  compressHard(rig);
  rig.run(sine(2000, kMidHz, 0.05f));
  rig.set(kBypass, 0.5f);  // anything but 0 bypasses
  const auto in = sine(44100, kMidHz, 0.05f);
  const auto out = rig.run(in).first;
  for (size_t i = 20000; i < in.size(); ++i) ASSERT_NEAR(out[i], in[i], 1e-6f) << i;
  EXPECT_EQ(rig.meterLevels(), (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(QuenbyChain, MetersReadTheGainedInputTheOutputAndTheSmallestGain) {
  QuenbyRig rig;
  rig.set(kInput, 1.0f);  // +20 dB
  rig.run(std::vector<float>(4000, 0.05f));
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.5f, 1e-6f);
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInRight), 0.5f, 1e-6f);
  rig.plugin->getMeterLevel(kMeterOutLeft);  // past the filters' step overshoot
  rig.run(std::vector<float>(4000, 0.05f));
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterOutLeft), 0.5f, 1e-3f);  // DC passes the low band
  EXPECT_EQ(rig.plugin->getMeterLevel(kMeterGain), 1.0f);
  EXPECT_EQ(rig.plugin->getMeterLevel(5), 0.0f);
}

TEST(QuenbyChain, SmoothersJumpAfterARateChangeAndARefreshButTheFadeGlides) {
  QuenbyRig rig;
  rig.run(std::vector<float>(100, 0.1f));
  rig.set(kInput, 1.0f);
  rig.run({0.1f});
  EXPECT_LT(rig.plugin->getMeterLevel(kMeterInLeft), 0.5f);  // glides
  rig.plugin->refreshParameters();
  rig.run({0.1f});
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 1.0f, 1e-6f);  // at once
  rig.set(kInput, 0.0f);
  rig.plugin->setSampleRate(48000.0f);
  rig.run({0.1f});
  EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.01f, 1e-8f);

  // The bypass fade keeps gliding through a refresh.
  QuenbyRig fade;
  fade.set(kInput, 0.0f);  // processed DC: a tenth of the dry one
  fade.run(std::vector<float>(8000, 0.1f));
  fade.set(kBypass, 1.0f);
  fade.plugin->refreshParameters();
  const float first = fade.run({0.1f}).first[0];
  EXPECT_GT(first, 0.0101f);
  EXPECT_LT(first, 0.02f);
}

// Every rate-dependent field starts at 44.1 kHz, so a host that processes
// before it sets a rate gets the same envelope times.
TEST(QuenbyChain, BeforeTheFirstRateItRunsAtFortyFourPointOneKilohertz) {
  const auto in = noise(6000, 0.9f);
  const auto render = [&](float rate) {
    QuenbyRig rig({.rate = rate});
    compressHard(rig);
    rig.set(kAttack, 0.5f);
    rig.set(kRelease, 0.5f);
    return rig.run(in);
  };
  test::ScopedDataHome home;
  Plugin plugin(nullptr);
  plugin.setParameter(kThresh, 0.0f);
  plugin.setParameter(kAmount, 1.0f);
  plugin.setParameter(kAttack, 0.5f);
  plugin.setParameter(kRelease, 0.5f);
  plugin.resume();
  std::vector<float> left = in, right = in, outLeft(in.size()), outRight(in.size());
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  for (size_t start = 0; start < in.size(); start += 512) {
    float* blockIn[] = {inputs[0] + start, inputs[1] + start};
    float* blockOut[] = {outputs[0] + start, outputs[1] + start};
    plugin.processReplacing(blockIn, blockOut, static_cast<VstInt32>(std::min<size_t>(512, in.size() - start)));
  }
  EXPECT_EQ(outLeft, render(44100.0f).first);
  EXPECT_NE(outLeft, render(48000.0f).first);
}

// Edges above half the sample rate (15 kHz at 22.05 kHz) are held by the
// splitter, and a bad sample from the host is flushed out of every state.
TEST(QuenbyChain, StaysFiniteWithEdgesAboveNyquistAndAfterABadSample) {
  const struct {
    float rate;
    float freqLo;
    float freqHi;
  } cases[] = {{22050.0f, 0.0f, 1.0f}, {22050.0f, 1.0f, 1.0f}, {44100.0f, 0.48074985f, 1.0f},
               {192000.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    QuenbyRig rig({.rate = c.rate});
    rig.set(kFreqLo, c.freqLo);
    rig.set(kFreqHi, c.freqHi);
    rig.set(kThresh, 0.3f);
    const auto out = rig.run(noiseWithBadSamples(40000, 0.5f));
    const std::vector<float> tail(out.first.begin() + 20000, out.first.end());
    EXPECT_TRUE(allFinite(tail)) << c.rate << " " << c.freqHi;
    EXPECT_GT(peak(tail), 0.05f) << c.rate << " " << c.freqHi;
    EXPECT_LT(peak(tail), 1.5f) << c.rate << " " << c.freqHi;
  }
}

}  // namespace
}  // namespace hv::quenby
