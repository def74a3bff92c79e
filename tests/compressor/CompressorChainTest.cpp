// The Compressor's audio path in this process: the detector sources, the
// laws, mix and makeup, Listen, bypass and meters, the smoothers after a
// refresh, sample-rate fields, bad input, and processing without allocation.
#include "core/Laws.h"
#include "effects/compressor/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::test {
namespace {

using namespace compressor;
using Rig = InProcessRig<compressor::Plugin>;

constexpr size_t kFrames = 8192;
constexpr size_t kSettled = 4096;  // the envelope and the 40 ms glides have settled

float meter(Rig& rig, int k) { return rig.plugin->getMeterLevel(k); }

// The largest difference between two signals from `from` on.
float largestDifference(const std::vector<float>& a, const std::vector<float>& b, size_t from = 0) {
  float d = 0.0f;
  for (size_t i = from; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
  return d;
}

TEST(CompressorChain, DefaultsPassTheInputWithItsGainAndNoReduction) {
  // The input law: 0 dB in the middle, +10 dB at 0.75, -20 dB at 0.
  const struct {
    float input, gain;
  } cases[] = {{0.5f, 1.0f}, {0.75f, 3.1622777f}, {0.0f, 0.1f}};
  for (const auto& c : cases) {
    Rig rig;
    rig.set(kInput, c.input);
    rig.plugin->refreshParameters();
    const auto in = noise(kFrames, 0.4f);  // under the +3 dB clip at +10 dB
    const auto out = rig.run(in);
    for (size_t i = 0; i < in.size(); ++i)
      ASSERT_NEAR(out.first[i], in[i] * c.gain, 1e-6f * c.gain) << c.input << " frame " << i;
    EXPECT_EQ(meter(rig, kMeterGain), 1.0f) << c.input;
    EXPECT_NEAR(meter(rig, kMeterInLeft), peak(in) * c.gain, 1e-6f) << c.input;
  }
}

TEST(CompressorChain, ThresholdAndRatioSetTheReduction) {
  // A 0 dBFS sine against -20 dB at 10:1 (18 dB down) and at 1:1 (none).
  const struct {
    float ratio;
    float lowest, highest;  // output peak
  } cases[] = {{1.0f, 0.10f, 0.16f}, {0.0f, 1.0f, 1.0f}};
  for (const auto& c : cases) {
    Rig rig;
    rig.set(kThresh, 0.5f);
    rig.set(kRatio, c.ratio);
    rig.plugin->refreshParameters();
    const auto in = sine(kFrames, 1000.0f, 1.0f);
    const auto out = rig.run(in);
    EXPECT_GE(peak(out.first, kSettled), c.lowest * peak(in) - 1e-6f) << c.ratio;
    EXPECT_LE(peak(out.first, kSettled), c.highest * peak(in) + 1e-6f) << c.ratio;
    EXPECT_LE(meter(rig, kMeterGain), c.highest) << c.ratio;
  }
}

TEST(CompressorChain, RatioBelowZeroReadsAsOneToOne) {
  // The cube root of a negative preset value would make every gain NaN: the
  // value is read held to 0.
  for (float ratio : {-0.001f, -1.0f, -1e30f}) {
    Rig rig;
    rig.set(kThresh, 0.0f);
    rig.set(kRatio, ratio);
    EXPECT_EQ(rig.plugin->units(kRatio), 1.0f) << ratio;
    rig.plugin->refreshParameters();
    const auto in = noise(kFrames, 0.9f);
    const auto out = rig.run(in);
    EXPECT_EQ(out.first, in) << ratio;
    EXPECT_EQ(meter(rig, kMeterGain), 1.0f) << ratio;
  }
  // Within 0..1 the law is the cube root's.
  EXPECT_EQ(compressorSlope(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(compressorSlope(0.125f), 0.55f);
  EXPECT_FLOAT_EQ(compressorSlope(1.0f), 0.1f);
}

TEST(CompressorChain, TheDetectorFollowsTheInputGainOnlyWithoutExternal) {
  // A signal 10 dB under the threshold, lifted 10 dB more by Input: the
  // internal detector hears it and compresses, the side-chain does not.
  const auto in = sine(kFrames, 1000.0f, 0.1f);
  const auto loudKey = sine(kFrames, 700.0f, 1.0f);
  const struct {
    float external;
    std::vector<float> key;
    bool compresses;
  } cases[] = {
      {0.0f, {}, true},
      {1.0f, {}, false},            // silent inputs 3 and 4
      {1.0f, loudKey, true},
      {0.0f, loudKey, true},        // the key is ignored: same as the first case
  };
  std::vector<float> internal;
  for (const auto& c : cases) {
    Rig rig;
    rig.set(kInput, 0.75f);  // +10 dB
    rig.set(kThresh, 0.5f);  // -20 dB
    rig.set(kRatio, 1.0f);
    rig.set(kExternal, c.external);
    rig.plugin->refreshParameters();
    const auto out = rig.run(in, {}, c.key);
    const float expected = peak(in) * decadeGain(0.75f);
    if (c.compresses)
      EXPECT_LT(peak(out.first, kSettled), expected * 0.95f) << c.external;
    else
      EXPECT_EQ(peak(out.first, kSettled), expected) << c.external;
    if (c.external == 0.0f) {
      if (internal.empty())
        internal = out.first;
      else
        EXPECT_EQ(out.first, internal);
    }
  }
}

TEST(CompressorChain, MixAndMakeupActOnTheCompressedShare) {
  const auto in = noise(kFrames, 0.2f);  // 0.5 in + 5 compressed stays under the clip
  const auto runWith = [&](float mix, float makeup) {
    Rig rig;
    rig.set(kThresh, 0.25f);
    rig.set(kRatio, 0.8f);
    rig.set(kMix, mix);
    rig.set(kMakeup, makeup);
    rig.plugin->refreshParameters();
    const auto out = rig.run(in).first;
    return std::make_pair(out, meter(rig, kMeterGain));
  };
  const auto [compressed, gain] = runWith(1.0f, 0.0f);
  EXPECT_LT(gain, 0.5f);

  // Mix 0: the input, while the compressor still runs and shows its gain.
  const auto [dry, dryGain] = runWith(0.0f, 0.0f);
  EXPECT_EQ(dry, in);
  EXPECT_EQ(dryGain, gain);

  // Mix 0.5, Makeup 1: half the input and five times the compressed signal.
  const auto [blend, blendGain] = runWith(0.5f, 1.0f);
  std::vector<float> expected(in.size());
  for (size_t i = 0; i < in.size(); ++i) expected[i] = 0.5f * in[i] + 5.0f * compressed[i];
  EXPECT_LT(largestDifference(blend, expected), 1e-5f);
}

TEST(CompressorChain, ListenPlaysTheTrimmedHighPassedDetector) {
  // Low Cut at 2 kHz: 100 Hz is cut, 8 kHz passes with the +20 dB trim.
  for (float bypass : {0.0f, 1.0f}) {
    Rig rig;
    rig.set(kListen, 1.0f);
    rig.set(kTrim, 1.0f);
    rig.set(kLowCut, 1.0f);
    rig.set(kInput, 0.25f);  // -10 dB, before the detector
    rig.set(kBypass, bypass);
    rig.plugin->refreshParameters();
    const auto low = sine(kFrames, 100.0f, 0.05f);
    const auto high = sine(kFrames, 8000.0f, 0.05f);
    const float inputGain = decadeGain(0.25f);
    EXPECT_LT(peak(rig.run(low).first, kSettled), 0.05f * inputGain * 10.0f * 0.01f) << bypass;
    const auto out = rig.run(high).first;
    EXPECT_NEAR(peak(out, kSettled), 0.05f * inputGain * 10.0f, 0.02f) << bypass;
    if (bypass == 0.0f) {
      // The input meters show the detector, the output meters the replaced output.
      EXPECT_NEAR(meter(rig, kMeterInLeft), 0.05f * inputGain * 10.0f, 0.02f);
      EXPECT_NEAR(meter(rig, kMeterOutLeft), 0.05f * inputGain, 0.002f);
    }
  }
}

TEST(CompressorChain, LowCutAtZeroStillCutsAtTenHertz) {
  Rig rig;
  rig.set(kListen, 1.0f);
  const auto out = rig.run(std::vector<float>(kFrames, 0.5f));
  EXPECT_GT(out.first[0], 0.4f);
  EXPECT_LT(peak(out.first, 6000), 0.005f);
}

TEST(CompressorChain, BypassFadesToTheDryInputAndRestsTheMeters) {
  Rig rig;
  rig.set(kInput, 1.0f);
  rig.set(kThresh, 0.0f);
  rig.set(kRatio, 1.0f);
  rig.plugin->refreshParameters();
  const auto in = noise(kFrames, 0.5f);
  rig.run(in);
  rig.set(kBypass, 1.0f);
  const auto out = rig.run(in);
  // The 40 ms fade is still moving after 10 ms and has arrived after 80 ms.
  EXPECT_GT(std::fabs(out.first[441] - in[441]), 1e-3f);
  EXPECT_LT(largestDifference(out.first, in, 3528), 1e-4f);
  const float rest[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(meter(rig, k), rest[k]) << k;
}

TEST(CompressorChain, RefreshCutsEveryGlideButTheBypassFade) {
  Rig rig;
  rig.run(noise(512));
  rig.set(kInput, 1.0f);
  rig.set(kBypass, 1.0f);
  rig.plugin->refreshParameters();
  const std::vector<float> ones(64, 0.01f);
  const auto out = rig.run(ones);
  // Input gain x10 at once, while the fade to the dry 0.01 glides on.
  EXPECT_GT(out.first[0], 0.099f);
  EXPECT_LT(out.first[63], 0.095f);
  EXPECT_GT(out.first[63], 0.05f);
}

TEST(CompressorChain, AttackAndReleaseChangeAtTheNextBlock) {
  Rig rig;
  rig.run(noise(64));
  const float attack = rig.plugin->envelope().attackCoef;
  const float release = rig.plugin->envelope().releaseCoef;
  // exp(-1000 / (ms * rate)) at 44.1 kHz: 0.1 ms and 50 ms at 0, then 200 ms
  // and 1000 ms at 1.
  EXPECT_NEAR(attack, 0.79711416f, 2e-7f);
  EXPECT_NEAR(release, 0.99954659f, 2e-7f);
  rig.set(kRelease, 1.0f);
  rig.set(kAttack, 1.0f);
  EXPECT_EQ(rig.plugin->envelope().attackCoef, attack);
  rig.run(noise(64));
  EXPECT_NEAR(rig.plugin->envelope().attackCoef, 0.99988663f, 2e-7f);
  EXPECT_NEAR(rig.plugin->envelope().releaseCoef, 0.99997732f, 2e-7f);
}

TEST(CompressorChain, TheEnvelopeRateStartsAt44100AndFollowsTheHost) {
  ScopedDataHome home;
  compressor::Plugin plugin(nullptr);
  EXPECT_EQ(plugin.envelope().sampleRate, 44100.0f);
  plugin.setSampleRate(96000.0f);
  EXPECT_EQ(plugin.envelope().sampleRate, 96000.0f);
}

TEST(CompressorChain, BadSamplesAndLowRatesLeaveTheOutputFinite) {
  const float bad[] = {NAN, INFINITY, -INFINITY};
  for (float external : {0.0f, 1.0f}) {
    for (float sample : bad) {
      Rig rig;
      rig.set(kExternal, external);
      rig.set(kThresh, 0.3f);
      rig.set(kRatio, 1.0f);
      auto in = sine(kFrames, 440.0f, 0.5f);
      auto key = in;
      (external > 0.0f ? key : in)[100] = sample;
      const auto out = rig.run(in, {}, key);
      // One bad frame (and the detector's memory of it) passes, then the
      // envelope and filters recover.
      EXPECT_TRUE(allFinite({out.first.begin() + 2048, out.first.end()})) << sample;
      EXPECT_GT(peak(out.first, kSettled), 0.01f) << sample;
    }
  }
  // Low Cut at 2 kHz at 4 kHz and below: the cut-off is held under Nyquist.
  for (float rate : {4000.0f, 3000.0f}) {
    Rig rig({.rate = rate});
    rig.set(kLowCut, 1.0f);
    rig.set(kListen, 1.0f);
    const auto out = rig.run(noise(kFrames, 0.5f));
    EXPECT_TRUE(allFinite(out.first)) << rate;
    EXPECT_LT(peak(out.first), 10.0f) << rate;
  }
}

}  // namespace
}  // namespace hv::test
