/*
 * Drives the stereo modulated delay pair through construction, allocate, process and restart. It
 * checks ring sizes, per-channel oscillator rates, the mix-zero bypass, the centre-delay cap and
 * recovery from non-finite input. Each process call takes one sample per channel and a frame of
 * centre milliseconds, rate in hertz, depth, feedback and mix, as the checks on its fields show.
 */
#include "dsp/StereoModulatedDelay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Signals.h"

namespace hv {
namespace {

// Two pi in single precision, so the exact float comparisons of the increments below hold.
constexpr float kTwoPi = 6.2831855f;

TEST(StereoModulatedDelay, RingsFollowTheMaximumAndTheRate) {
  StereoModulatedDelay pair(50.0f);
  // 4410 is twice 50 ms at 44.1 kHz. At 96 kHz, 50 ms is 4800 samples, and the expected ring is
  // twice that, 9600.
  EXPECT_EQ(pair.left.size, 4410);
  pair.allocate(96000.0f);
  EXPECT_EQ(pair.left.size, 9600);
  EXPECT_EQ(pair.right.size, 9600);
  EXPECT_EQ(pair.right.sampleRate, 96000.0f);
}

TEST(StereoModulatedDelay, LeftOscillatorRunsAtSevenTenthsOfTheRate) {
  StereoModulatedDelay pair(10.0f);
  pair.allocate(48000.0f);
  float l = 0.0f;
  float r = 0.0f;
  // At 48 kHz, 3 Hz advances the right phase by 3 / 48000 × 2π per sample, and the left by 0.707
  // of that. A 2 ms centre is 96 samples.
  pair.process(l, r, {2.0f, 3.0f, 0.5f, 0.0f, 1.0f});
  EXPECT_EQ(pair.right.lfo.increment, 3.0f / 48000.0f * kTwoPi);
  EXPECT_EQ(pair.left.lfo.increment, 3.0f * 0.707f / 48000.0f * kTwoPi);
  EXPECT_EQ(pair.left.centreDelay, 2.0f * 0.001f * 48000.0f);
  EXPECT_EQ(pair.left.depth, 0.5f);
}

// Mix 0 returns the input bit for bit while the lines sweep and feed back.
TEST(StereoModulatedDelay, MixZeroPassesTheInput) {
  StereoModulatedDelay pair(10.0f);
  test::Noise noise;
  for (int i = 0; i < 5000; ++i) {
    const float x = noise.next();
    const float y = noise.next();
    float l = x;
    float r = y;
    // The pair is never allocated here, so it runs at the rate it was constructed with.
    pair.process(l, r, {4.0f, 2.0f, 0.8f, 0.9f, 0.0f});
    ASSERT_EQ(l, x) << i;
    ASSERT_EQ(r, y) << i;
  }
}

// A centre beyond the maximum plays the maximum.
TEST(StereoModulatedDelay, CentreDelayStopsAtTheMaximum) {
  StereoModulatedDelay capped(10.0f);
  StereoModulatedDelay atMaximum(10.0f);
  test::Noise noise;
  for (int i = 0; i < 3000; ++i) {
    const float x = noise.next();
    float l1 = x, r1 = -x, l2 = x, r2 = -x;
    capped.process(l1, r1, {25.0f, 1.0f, 1.0f, 0.5f, 0.7f});
    atMaximum.process(l2, r2, {10.0f, 1.0f, 1.0f, 0.5f, 0.7f});
    ASSERT_EQ(l1, l2) << i;
    ASSERT_EQ(r1, r2) << i;
  }
}

TEST(StereoModulatedDelay, RestartZeroesBothPhasesAndKeepsTheRings) {
  StereoModulatedDelay pair(10.0f);
  for (int i = 0; i < 300; ++i) {
    float l = 1.0f;
    float r = 1.0f;
    pair.process(l, r, {1.0f, 4.0f, 0.5f, 0.0f, 1.0f});
  }
  pair.restart();
  EXPECT_EQ(pair.left.lfo.phase, 0.0f);
  EXPECT_EQ(pair.right.lfo.phase, 0.0f);
  // Three hundred samples of 1.0 have filled the start of the ring, and restart must leave them
  // there.
  EXPECT_EQ(pair.left.samples[10], 1.0f);
}

TEST(StereoModulatedDelay, NonFiniteInputDoesNotStay) {
  StereoModulatedDelay pair(10.0f);
  const SweptDelayFrame frame{5.0f, 1.0f, 0.5f, 0.99f, 1.0f};
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    float l = bad;
    float r = -bad;
    pair.process(l, r, frame);
    for (int i = 0; i < 2000; ++i) {
      l = 0.25f;
      r = -0.25f;
      pair.process(l, r, frame);
      ASSERT_TRUE(std::isfinite(l) && std::isfinite(r)) << i;
    }
  }
}

}  // namespace
}  // namespace hv
