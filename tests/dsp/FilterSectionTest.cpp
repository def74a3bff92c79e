#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Signals.h"
#include "dsp/FilterWarp.h"
#include "dsp/HighPassFilter.h"
#include "dsp/KeyHighPass.h"
#include "dsp/LowPassFilter.h"
#include "dsp/StereoCutFilter.h"

namespace hv {
namespace {

template <typename Section>
Section makeSection(float warp) {
  Section s;
  s.warp = warp;
  s.damping = kButterworthDamping;
  return s;
}

TEST(FilterSection, LowPassPassesDcAndHighPassBlocksItToExactZero) {
  auto lowPass = makeSection<LowPassFilter>(lowPassWarp(1000.0f / 22050.0f));
  auto highPass = makeSection<HighPassFilter>(highPassWarp(1000.0f / 22050.0f));
  float low = 0.0f;
  float high = 1.0f;
  for (int i = 0; i < 20000; ++i) {
    low = lowPass.process(1.0f);
    high = highPass.process(1.0f);
  }
  EXPECT_NEAR(low, 1.0f, 1e-6f);
  EXPECT_EQ(high, 0.0f);
  EXPECT_EQ(highPass.y1, 0.0);
  EXPECT_EQ(highPass.y2, 0.0);
}

TEST(FilterSection, HighPassIsThreeDecibelsDownAtItsCutOff) {
  auto section = makeSection<HighPassFilter>(std::tan(static_cast<float>(test::kPi) * 1000.0f / 44100.0f));
  const float gain = test::sineGain([&](float x) { return section.process(x); }, 1000.0, 44100.0);
  EXPECT_NEAR(20.0 * std::log10(gain), -3.01, 0.02);
}

TEST(KeyHighPass, BothChannelsAreThreeDecibelsDownAtTheLowCutFrequency) {
  EXPECT_EQ(lowCutHz(0.0f), 10.0f);
  EXPECT_EQ(lowCutHz(1.0f), 2000.0f);
  KeyHighPass filter;
  const float cutoff = lowCutHz(0.7f);
  const float leftGain = test::sineGain(
      [&](float x) {
        float left = x;
        float right = 0.5f * x;
        filter.process(left, right, cutoff, 48000.0f);
        EXPECT_NEAR(right, 0.5f * left, 1e-6f);
        return left;
      },
      cutoff, 48000.0);
  EXPECT_NEAR(20.0 * std::log10(leftGain), -3.01, 0.02);
}

// Each lane of the stereo pair is its mono section, bit for bit: through
// coefficient updates with a moving warp, decays into the flush, and bad
// samples; and two in cascade, where each sample is rounded to single
// precision between them.
template <typename Stereo, typename Mono, typename Warp>
void expectLanesAreMonoSections(Warp warp) {
  Stereo stereo, stereoSecond;
  Mono left, leftSecond;
  Mono right, rightSecond;
  test::Noise noise(11);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int n = 0; n < 20000; ++n) {
    if (stereo.coefficientsDue()) {
      const float w = warp(0.001f + 0.9f * std::fabs(noise.next()));
      stereo.warp = left.warp = right.warp = w;
      stereoSecond.warp = leftSecond.warp = rightSecond.warp = 0.5f * w;
    }
    float l = noise.next();
    float r = 0.5f * noise.next();
    if (n >= 5000 && n < 9000) l = r = 0.0f;  // long enough to reach the flush
    if (n == 12000) l = nan;
    if (n == 12001) r = std::numeric_limits<float>::infinity();
    if (n == 14000) l = 1e-30f;
    const float expectedLeft = leftSecond.process(left.process(l));
    const float expectedRight = rightSecond.process(right.process(r));
    stereo.process(l, r);
    stereoSecond.process(l, r);
    ASSERT_EQ(std::bit_cast<uint32_t>(l), std::bit_cast<uint32_t>(expectedLeft)) << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(r), std::bit_cast<uint32_t>(expectedRight)) << n;
  }
}

TEST(StereoCutFilter, EachLaneIsItsMonoSectionBitForBit) {
  expectLanesAreMonoSections<StereoHighPass, HighPassFilter>(highPassWarp);
  expectLanesAreMonoSections<StereoLowPass, LowPassFilter>(lowPassWarp);
}

TEST(FilterSection, WarpTakesEffectOnlyAtTheNextUpdate) {
  auto changed = makeSection<LowPassFilter>(lowPassWarp(0.05f));
  auto reference = makeSection<LowPassFilter>(lowPassWarp(0.05f));
  test::Noise noise;
  float x = noise.next();
  changed.process(x);  // first call: the update
  reference.process(x);
  changed.warp = lowPassWarp(0.3f);
  for (int i = 1; i < 128; ++i) {
    x = noise.next();
    ASSERT_EQ(changed.process(x), reference.process(x)) << "call " << i;
  }
  // The 128th call after the update takes the new warp.
  x = noise.next();
  EXPECT_NE(changed.process(x), reference.process(x));
  auto fresh = makeSection<LowPassFilter>(lowPassWarp(0.3f));
  fresh.process(0.0f);
  EXPECT_EQ(changed.b0, fresh.b0);
  EXPECT_EQ(changed.a1, fresh.a1);
  EXPECT_EQ(changed.a2, fresh.a2);
}

TEST(FilterSection, ClearedSectionUpdatesBeforeFiltering) {
  auto section = makeSection<HighPassFilter>(highPassWarp(0.1f));
  section.process(0.5f);
  section.process(0.25f);
  section.warp = highPassWarp(0.4f);
  section.reset();
  auto fresh = makeSection<HighPassFilter>(highPassWarp(0.4f));
  EXPECT_EQ(section.process(1.0f), fresh.process(1.0f));
}

// At 192 kHz a 10 Hz section in single precision has a pole on (high-pass)
// or outside (low-pass) the unit circle; these must stay stable.
TEST(FilterSection, TenHertzAt192kHzStaysStable) {
  const float fn = 10.0f / 96000.0f;
  auto lowPass = makeSection<LowPassFilter>(lowPassWarp(fn));
  auto highPass = makeSection<HighPassFilter>(highPassWarp(fn));
  float low = 0.0f;
  float high = 1.0f;
  for (int i = 0; i < 192000 * 5; ++i) {
    low = lowPass.process(1.0f);
    high = highPass.process(1.0f);
  }
  EXPECT_NEAR(low, 1.0f, 1e-5f);
  // The flush of tiny states leaves a harmless residue far below audibility
  // in so slow a resonance; single precision would drift at -60 dB instead.
  EXPECT_LT(std::fabs(high), 1e-15f);

  // And a 10 Hz high-pass still passes a 1 kHz tone unchanged.
  auto tonePass = makeSection<HighPassFilter>(highPassWarp(fn));
  const float gain = test::sineGain([&](float x) { return tonePass.process(x); }, 1000.0, 192000.0,
                                    192000, 20000);
  EXPECT_NEAR(gain, 1.0f, 1e-3f);
}

TEST(FilterWarp, FrequenciesBelowTheLimitAreWarpedAsGiven) {
  for (float fn : {0.001f, 0.1f, 0.5f, 0.9f, 0.98f}) {
    EXPECT_EQ(highPassWarp(fn), std::tan(fn * 0.25f * 6.2831855f)) << fn;
    EXPECT_EQ(lowPassWarp(fn), 1.0f / std::tan(fn * 0.25f * 6.2831855f)) << fn;
  }
  EXPECT_EQ(limitNormalisedFrequency(1.25f), kMaxNormalisedFrequency);
  EXPECT_EQ(limitNormalisedFrequency(std::numeric_limits<float>::quiet_NaN()),
            kMinNormalisedFrequency);
}

// 20 kHz at 32 kHz lies above half the rate. Whether the owner limits the
// frequency (FilterWarp) or hands over a raw tangent, the section stays stable.
TEST(FilterSection, CutOffAboveHalfTheRateStaysStable) {
  const float fn = 20000.0f / 16000.0f;
  const float rawTangent = std::tan(fn * 0.25f * 6.2831855f);
  ASSERT_LT(rawTangent, 0.0f);
  HighPassFilter sections[] = {makeSection<HighPassFilter>(highPassWarp(fn)),
                               makeSection<HighPassFilter>(rawTangent)};
  LowPassFilter lowSections[] = {makeSection<LowPassFilter>(lowPassWarp(fn)),
                                 makeSection<LowPassFilter>(1.0f / rawTangent)};
  test::Noise noise;
  for (int i = 0; i < 100000; ++i) {
    const float x = noise.next();
    for (auto& s : sections) ASSERT_LT(std::fabs(s.process(x)), 4.0f) << i;
    for (auto& s : lowSections) ASSERT_LT(std::fabs(s.process(x)), 4.0f) << i;
  }
  // Limited: a low-pass just below half the rate passes a low tone.
  auto limited = makeSection<LowPassFilter>(lowPassWarp(fn));
  EXPECT_NEAR(test::sineGain([&](float x) { return limited.process(x); }, 1000.0, 32000.0), 1.0f,
              1e-3f);
}

// A sample that is not finite clears the whole history: from the next sample
// on the section sounds as a cleared one fed the same samples. (Clearing
// only the newest half would leave the older half to ring.) In the stereo
// pair only the lane that met it starts afresh.
TEST(FilterSection, ANonFiniteSampleClearsTheWholeHistory) {
  const float fn = 10.0f / 22050.0f;  // the lowest cut-offs ring the longest
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    auto highPass = makeSection<HighPassFilter>(highPassWarp(fn));
    auto lowPass = makeSection<LowPassFilter>(lowPassWarp(fn));
    auto stereo = makeSection<StereoHighPass>(highPassWarp(fn));
    auto untouched = makeSection<HighPassFilter>(highPassWarp(fn));
    test::Noise noise(5);
    for (int i = 0; i < 3000; ++i) {
      const float x = noise.next();
      highPass.process(x);
      lowPass.process(x);
      float l = x, r = x;
      stereo.process(l, r);
      untouched.process(x);
    }
    highPass.process(bad);
    lowPass.process(bad);
    float l = bad, r = 0.25f;
    stereo.process(l, r);
    untouched.process(0.25f);
    auto freshHigh = makeSection<HighPassFilter>(highPassWarp(fn));
    auto freshLow = makeSection<LowPassFilter>(lowPassWarp(fn));
    for (int i = 0; i < 2000; ++i) {
      const float x = noise.next();
      const float expectedHigh = freshHigh.process(x);
      ASSERT_EQ(highPass.process(x), expectedHigh) << bad << " at " << i;
      ASSERT_EQ(lowPass.process(x), freshLow.process(x)) << bad << " at " << i;
      float left = x, right = x;
      stereo.process(left, right);
      ASSERT_EQ(left, expectedHigh) << bad << " at " << i;
      ASSERT_EQ(right, untouched.process(x)) << bad << " at " << i;
    }
  }
}

TEST(FilterSection, RecoversFromANonFiniteSample) {
  auto section = makeSection<LowPassFilter>(lowPassWarp(0.1f));
  for (int i = 0; i < 100; ++i) section.process(0.5f);
  section.process(std::numeric_limits<float>::quiet_NaN());
  section.process(std::numeric_limits<float>::infinity());
  float y = 0.0f;
  for (int i = 0; i < 2000; ++i) y = section.process(0.5f);
  EXPECT_NEAR(y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace hv
