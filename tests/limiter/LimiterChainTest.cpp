// The Limiter's audio path in this process: the look-ahead delay, peaks
// brought to the threshold and clamped at the ceiling, the bypass fade to the
// undelayed input, the meters, refreshes and release changes, and processing
// without allocation.
#include "core/Laws.h"
#include "effects/limiter/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::test {
namespace {

using namespace limiter;
using LimiterRig = InProcessRig<Plugin>;

constexpr size_t kDelay = 66;  // at 44.1 kHz
// Every meter silent, the gain meter at no reduction.
const std::vector<float> kMetersAtRest = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};

std::vector<float> delayed(const std::vector<float>& x, size_t by) {
  std::vector<float> out(x.size(), 0.0f);
  for (size_t i = by; i < x.size(); ++i) out[i] = x[i - by];
  return out;
}

// Before any setSampleRate: the rate-dependent fields of 44.1 kHz.
TEST(LimiterChain, ConstructionStartsAt44100) {
  ScopedDataHome home;
  Plugin plugin(nullptr);
  EXPECT_EQ(plugin.lookahead().sampleRate, 44100.0f);
  EXPECT_EQ(plugin.lookahead().windowLength, 66);
  EXPECT_NEAR(plugin.lookahead().attackCoef, 0.93275092f, 2e-7f);  // 0.01^(1000 / (1.5 ms * 44100))
  EXPECT_EQ(plugin.getAeffect()->initialDelay, 66);
}

TEST(LimiterChain, QuietMaterialPassesUnchangedButDelayed) {
  LimiterRig rig;
  const auto in = noise(4096, 0.9f);
  const auto out = rig.run(in);
  EXPECT_EQ(out.first, delayed(in, kDelay));
  EXPECT_EQ(out.second, delayed(in, kDelay));
}

// Thresh, Clip and the input level: where the steady peaks of a 1 kHz sine settle.
TEST(LimiterChain, PeaksSettleAtTheThresholdAndNeverPassTheCeiling) {
  const struct {
    float thresh, clip, amplitude;
    float low, high;  // the settled output peak
  } cases[] = {
      {1.0f, 0.5f, 2.0f, 0.95f, 1.0f},       // defaults: full scale
      {0.75f, 0.5f, 1.0f, 0.30f, 0.32f},     // -10 dB threshold under a 0 dB ceiling
      {0.75f, 0.25f, 1.0f, 0.095f, 0.1001f},    // a -20 dB ceiling under a -10 dB threshold
      {1.0f, 0.0f, 1.0f, 0.0099f, 0.01001f},    // -40 dB ceiling
      {0.5f, 1.0f, 0.05f, 0.049f, 0.0501f},  // below a -20 dB threshold: untouched
  };
  for (const auto& c : cases) {
    LimiterRig rig;
    rig.set(kThresh, c.thresh);
    rig.set(kClip, c.clip);
    const auto out = rig.run(sine(44100, 1000.0f, c.amplitude));
    const float settled = peak(out.first, 22050);
    EXPECT_GE(settled, c.low) << c.thresh << " " << c.clip;
    EXPECT_LE(settled, c.high) << c.thresh << " " << c.clip;
    EXPECT_LE(peak(out.second), std::max(c.high, c.amplitude)) << c.thresh << " " << c.clip;
  }
}

TEST(LimiterChain, InputGainFollowsItsLaw) {
  const struct {
    float input, gain;
  } cases[] = {{0.0f, 0.1f}, {0.25f, 0.316228f}, {0.5f, 1.0f}, {1.0f, 10.0f}};
  for (const auto& c : cases) {
    LimiterRig rig;
    rig.set(kInput, c.input);
    rig.set(kThresh, 1.0f);
    rig.run(std::vector<float>(1024, 0.01f));
    EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterInLeft), 0.01f * c.gain, 1e-6f) << c.input;
    EXPECT_NEAR(rig.plugin->getMeterLevel(kMeterOutRight), 0.01f * c.gain, 1e-6f) << c.input;
  }
}

TEST(LimiterChain, GainMeterShowsReductionAndRestsInSilence) {
  LimiterRig rig;
  rig.set(kThresh, 0.5f);
  rig.run(sine(4096, 1000.0f, 0.9f));
  EXPECT_LT(rig.plugin->getMeterLevel(kMeterGain), 0.6f);
  EXPECT_GT(rig.plugin->getMeterLevel(kMeterInLeft), 0.89f);
  EXPECT_EQ(rig.plugin->getMeterLevel(5), 0.0f);  // never fed
  // Once the look-ahead holds only silence the limiter reports unity gain,
  // although its envelope is still recovering.
  rig.run(std::vector<float>(512, 0.0f));
  rig.plugin->getMeterLevel(kMeterGain);
  rig.run(std::vector<float>(512, 0.0f));
  EXPECT_EQ(rig.plugin->getMeterLevel(kMeterGain), 1.0f);
  EXPECT_LT(rig.plugin->lookahead().env, 0.99f);
}

// Bypass from the first frame: the fade holds exactly 1, so the output is the
// input itself, undelayed and without the input gain, even above the ceiling.
TEST(LimiterChain, BypassFromTheStartIsTheDryInput) {
  LimiterRig rig;
  rig.set(kBypass, 1.0f);
  rig.set(kInput, 1.0f);
  rig.set(kClip, 0.0f);
  const auto in = noise(2048, 1.3f);
  const auto out = rig.run(in);
  EXPECT_EQ(out.first, in);
  EXPECT_EQ(out.second, in);
  EXPECT_EQ(rig.meterLevels(), kMetersAtRest);
}

// Switched on while running, the output fades over 40 ms from the delayed
// processed signal to the undelayed dry one; NaN counts as on.
TEST(LimiterChain, BypassFadesToTheUndelayedInput) {
  for (float on : {1.0f, std::nanf("")}) {
    LimiterRig rig;
    rig.set(kInput, 0.25f);  // -10 dB: processed and dry differ
    const auto in = noise(8192, 0.5f);
    const std::vector<float> first(in.begin(), in.begin() + 512);
    rig.run(first);
    rig.set(kBypass, on);
    const std::vector<float> rest(in.begin() + 512, in.end());
    const auto out = rig.run(rest);
    // Early in the fade: mostly the processed, delayed signal.
    const float processed = in[512 + 10 - kDelay] * decadeGain(0.25f);
    EXPECT_NEAR(out.first[10], processed, 0.05f * std::fabs(in[522] - processed) + 1e-4f);
    // After 100 ms: the dry input.
    for (size_t i = 4410; i < rest.size(); ++i) ASSERT_NEAR(out.first[i], rest[i], 1e-5f) << i;
  }
}

// A refresh (a preset load, say) makes input gain, ceiling and threshold take
// their new values at once; the bypass fade still glides.
TEST(LimiterChain, RefreshCutsTheGlideExceptTheBypassFade) {
  LimiterRig refreshed, gliding;
  for (LimiterRig* rig : {&refreshed, &gliding}) {
    rig->run(std::vector<float>(512, 0.0f));
    rig->set(kInput, 1.0f);
    rig->set(kBypass, 1.0f);
  }
  refreshed.plugin->refreshParameters();
  const std::vector<float> level(64, 0.01f);
  const auto out = refreshed.run(level);
  gliding.run(level);
  // Still mostly the delayed (silent) processed signal.
  EXPECT_LT(std::fabs(out.first.back()), 0.005f);
  // Bypassed meters read their rest values: switch it off to read them.
  refreshed.set(kBypass, 0.0f);
  gliding.set(kBypass, 0.0f);
  EXPECT_NEAR(refreshed.plugin->getMeterLevel(kMeterInLeft), 0.1f, 1e-6f);
  EXPECT_LT(gliding.plugin->getMeterLevel(kMeterInLeft), 0.05f);
}

// 0.01^(1000 / (ms * rate)): 50 ms at Release 0, 1000 ms at 1, at 44.1 kHz
// and then 96 kHz.
TEST(LimiterChain, ReleaseChangesAtTheNextBlock) {
  LimiterRig rig;
  rig.run(std::vector<float>(64, 0.0f));
  EXPECT_NEAR(rig.plugin->lookahead().releaseCoef, 0.99791367f, 2e-7f);
  rig.set(kRelease, 1.0f);
  EXPECT_NEAR(rig.plugin->lookahead().releaseCoef, 0.99791367f, 2e-7f);
  rig.run(std::vector<float>(64, 0.0f));
  EXPECT_NEAR(rig.plugin->lookahead().releaseCoef, 0.99989558f, 2e-7f);

  rig.plugin->setSampleRate(96000.0f);
  rig.run(std::vector<float>(64, 0.0f));
  EXPECT_NEAR(rig.plugin->lookahead().releaseCoef, 0.99995203f, 2e-7f);
}

// A stray NaN or infinity passes through the delay once; the limiter then works on.
TEST(LimiterChain, NonFiniteInputDoesNotStickInTheEnvelope) {
  LimiterRig rig;
  rig.set(kThresh, 0.5f);
  for (float bad : {std::nanf(""), INFINITY}) {
    auto in = sine(4096, 1000.0f, 0.9f);
    in[100] = bad;
    const auto out = rig.run(in);
    const std::vector<float> tail(out.first.begin() + 1024, out.first.end());
    EXPECT_TRUE(allFinite(tail)) << bad;
    EXPECT_LT(peak(tail), 0.2f) << bad;
    EXPECT_GT(peak(tail), 0.05f) << bad;
  }
}

TEST(LimiterChain, MetersRestAfterARefresh) {
  LimiterRig rig;
  rig.set(kThresh, 0.0f);
  EXPECT_EQ(rig.metersAfterARefresh(), kMetersAtRest);
}

}  // namespace
}  // namespace hv::test
