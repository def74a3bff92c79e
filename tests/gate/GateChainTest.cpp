// The keyed gate's chain, as the Gate runs it: threshold and range, the key
// source, trim and high-pass, Listen, bypass, hold, refresh, meters,
// non-finite input and processing without allocation.
#include <cmath>

#include "tests/gate/GateRig.h"

namespace hv::test {
namespace {

using namespace gate;

constexpr size_t kSecond = 44100;

TEST(GateChain, StartsClosedAndStaysSilentBelowTheThreshold) {
  GateRig rig;
  rig.set(kThresh, 1.0f);  // 0 dB
  const Channels out = rig.run(noise(kSecond, 0.9f));
  EXPECT_EQ(peak(out.first), 0.0f);
  EXPECT_EQ(peak(out.second), 0.0f);
}

TEST(GateChain, OpensAboveTheThresholdInEitherRange) {
  const struct {
    float thresh;
    float loThresh;
    float amplitude;
    bool open;
  } cases[] = {
      {0.0f, 0.0f, 0.02f, true},      {0.0f, 0.0f, 0.005f, false},    // -40 dB
      {0.0f, 1.0f, 0.0005f, true},    {0.0f, 1.0f, 0.00005f, false},  // -80 dB
      {0.5f, 0.0f, 0.15f, true},      {0.5f, 0.0f, 0.07f, false},     // -20 dB
      {1.0f, 0.0f, 1.1f, true},       {1.0f, 0.0f, 0.9f, false},      // 0 dB
  };
  for (const auto& c : cases) {
    GateRig rig;
    rig.set(kThresh, c.thresh);
    rig.set(kLoThresh, c.loThresh);
    const Channels out = rig.run(sine(kSecond / 2, 1000.0f, c.amplitude));
    const float p = peak(out.first, kSecond / 4);
    if (c.open)
      EXPECT_NEAR(p, c.amplitude, c.amplitude * 0.02f) << c.thresh << " " << c.loThresh << " " << c.amplitude;
    else
      EXPECT_EQ(p, 0.0f) << c.thresh << " " << c.loThresh << " " << c.amplitude;
  }
}

TEST(GateChain, KeySourceTrimAndLowCut) {
  const struct {
    const char* what;
    float external;
    float input;
    float trim;
    float lowCut;
    float hz;        // sines on the main input and the key
    float main;
    float key;
    float expected;  // output peak
  } cases[] = {
      {"internal key follows the input gain", 0, 0.0f, 0.5f, 0, 1000, 0.05f, 0.0f, 0.0f},
      {"external key skips the input gain", 1, 0.0f, 0.5f, 0, 1000, 0.05f, 0.05f, 0.005f},
      {"silent external key keeps it closed", 1, 0.5f, 0.5f, 0, 1000, 0.5f, 0.0f, 0.0f},
      {"trim lifts the key only", 0, 0.5f, 1.0f, 0, 1000, 0.005f, 0.0f, 0.005f},
      {"trim lowers the key", 0, 0.5f, 0.0f, 0, 1000, 0.05f, 0.0f, 0.0f},
      {"low cut at 2 kHz hides a 100 Hz key", 1, 0.5f, 0.5f, 1, 100, 0.2f, 0.05f, 0.0f},
      {"low cut at 10 Hz passes it", 1, 0.5f, 0.5f, 0, 100, 0.2f, 0.05f, 0.2f},
  };
  for (const auto& c : cases) {
    GateRig rig;
    rig.set(kExternal, c.external);
    rig.set(kInput, c.input);
    rig.set(kTrim, c.trim);
    rig.set(kLowCut, c.lowCut);
    const Channels out = rig.run(sine(kSecond / 2, c.hz, c.main), {}, sine(kSecond / 2, c.hz, c.key));
    EXPECT_NEAR(peak(out.first, kSecond / 4), c.expected, c.expected * 0.02f + 1e-7f) << c.what;
  }
}

TEST(GateChain, LowCutAtZeroStillRemovesASteadyKey) {
  GateRig rig;
  const Channels out = runKeyed(rig, 2 * kSecond, 0.3f, constant(2 * kSecond, 0.5f));
  EXPECT_NEAR(out.first[100], 0.3f, 1e-3f);  // open while the step passes
  EXPECT_LT(peak(out.first, 3 * kSecond / 2), 1e-4f);
}

TEST(GateChain, ListenPlaysTheTrimmedKeyEvenWhenBypassed) {
  for (float bypass : {0.0f, 1.0f}) {
    GateRig rig;
    rig.set(kTrim, 0.75f);  // +10 dB
    rig.set(kListen, 1.0f);
    rig.set(kBypass, bypass);
    const Channels out = runKeyed(rig, kSecond / 2, 0.2f, alternating(kSecond / 2, 0.1f));
    EXPECT_NEAR(peak(out.first, kSecond / 4), 0.31623f, 2e-3f) << bypass;
    // The meters again over a block of the steady state.
    for (int k = 0; k < 6; ++k) rig.plugin->getMeterLevel(k);
    runKeyed(rig, 512, 0.2f, alternating(512, 0.1f));
    if (bypass == 0.0f) {
      // Input meters show the key, output meters the gated main signal.
      EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.31623f, 2e-3f);
      EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterOutLeft), 0.2f, 1e-3f);
    } else {
      EXPECT_EQ(rig.plugin->getMeterLevel(kMeterInLeft), 0.0f);  // rest value while bypassed
    }
  }
}

TEST(GateChain, BypassFadesToTheInputBeforeItsGain) {
  GateRig rig;
  rig.set(kInput, 1.0f);
  rig.set(kTrim, 0.0f);  // the key stays below 0 dB: the processed signal is silence
  rig.set(kThresh, 1.0f);
  rig.run(noise(kSecond / 10, 0.3f, 3));
  rig.set(kBypass, 1.0f);
  const std::vector<float> in = noise(kSecond / 4, 0.3f);
  const Channels out = rig.run(in);
  EXPECT_LT(std::fabs(out.first[10]), std::fabs(in[10]) * 0.1f);  // still fading from silence
  // The single-precision fade settles within 1e-5 of the dry signal.
  for (size_t i = kSecond / 8; i < in.size(); ++i) ASSERT_NEAR(out.first[i], in[i], 1e-5f) << i;
  EXPECT_EQ(rig.meterLevels(), std::vector<float>(6, 0.0f));
}

// A steady main input keyed by a burst of 0.1 s; the gain 50 ms after the
// burst ends.
float gainAfterTheKey(float hold) {
  GateRig rig;
  rig.set(kHold, hold);
  std::vector<float> key = alternating(kSecond / 2, 0.5f);
  std::fill(key.begin() + kSecond / 10, key.end(), 0.0f);
  const Channels out = runKeyed(rig, kSecond / 2, 0.3f, key);
  return out.first[kSecond / 10 + kSecond / 20] / 0.3f;
}

TEST(GateChain, HoldKeepsItOpenAndReleaseFollows) {
  EXPECT_NEAR(gainAfterTheKey(0.0f), std::exp(-1.0f), 0.01f);  // 50 ms release at once
  EXPECT_NEAR(gainAfterTheKey(0.5f), 1.0f, 1e-6f);              // held for 250 ms
}

TEST(GateChain, RefreshJumpsGainsAndThresholdButTheBypassGlides) {
  GateRig rig;
  runKeyed(rig, kSecond / 4, 0.05f, alternating(kSecond / 4, 0.5f));
  rig.set(kInput, 1.0f);
  rig.plugin->refreshParameters();
  EXPECT_NEAR(runKeyed(rig, 1, 0.05f, alternating(1, 0.5f)).first[0], 0.5f, 1e-5f);

  rig.set(kBypass, 1.0f);
  rig.set(kThresh, 1.0f);  // 0 dB: above the key, so the gate starts closing at once
  rig.plugin->refreshParameters();
  const float first = runKeyed(rig, 1, 0.05f, alternating(1, 0.5f)).first[0];
  EXPECT_GT(first, 0.45f);  // still mostly processed: the fade has just begun
}

TEST(GateChain, RecoversFromNonFiniteInput) {
  for (float bad : {NAN, INFINITY, -INFINITY}) {
    for (float external : {0.0f, 1.0f}) {
      GateRig rig;
      rig.set(kExternal, external);
      std::vector<float> main = sine(kSecond / 2, 1000.0f, 0.2f);
      std::vector<float> key = main;
      (external > 0.0f ? key : main)[1000] = bad;
      const Channels out = rig.run(main, {}, key);
      const std::vector<float> tail(out.first.begin() + 1100, out.first.end());
      EXPECT_TRUE(allFinite(tail)) << bad << " " << external;
      EXPECT_NEAR(peak(tail, kSecond / 4), 0.2f, 0.005f) << bad << " " << external;
    }
  }
}

TEST(GateChain, RateFieldsStartAt44100) {
  ScopedDataHome home;
  gate::Plugin fresh(nullptr);
  fresh.setParameter(kAttack, 0.7f);
  fresh.setParameter(kRelease, 0.4f);
  fresh.resume();
  GateRig at44100;
  GateRig at96000({.rate = 96000.0f});
  for (GateRig* rig : {&at44100, &at96000}) {
    rig->set(kAttack, 0.7f);
    rig->set(kRelease, 0.4f);
  }
  std::vector<float> in = sine(kSecond / 2, 220.0f, 0.5f);
  for (size_t i = kSecond / 4; i < in.size(); ++i) in[i] *= 0.001f;
  std::vector<float> outLeft(in.size()), outRight(in.size()), key(in.size());
  std::vector<float> inRight = in;
  float* inputs[] = {in.data(), inRight.data(), key.data(), key.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  std::vector<float> source = in;
  fresh.processReplacing(inputs, outputs, static_cast<VstInt32>(in.size()));
  EXPECT_EQ(outLeft, at44100.run(source).first);
  EXPECT_NE(outLeft, at96000.run(source).first);
}

}  // namespace
}  // namespace hv::test
