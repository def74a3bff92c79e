/*
 * Tests of LookaheadLimiter built at a given rate: the window length, the plain delay below the
 * threshold, how an impulse is brought down to the threshold, the value returned for silence and
 * in bypass, the held peak over the window, and recovery after a NaN or infinite sample. Each test
 * drives process one stereo frame at a time with a threshold and a ceiling as the third and fourth
 * arguments. It then checks the delayed left sample, the returned gain or the public fields.
 */
#include "dsp/LookaheadLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Signals.h"

namespace hv {
namespace {

// setSampleRate sets the window from the rate. The release coefficient is then assigned directly
// from limiterCoefficient with 100 at that same rate, so every test starts from the same release.
std::unique_ptr<LookaheadLimiter> makeLimiter(float rate) {
  auto limiter = std::make_unique<LookaheadLimiter>();
  limiter->setSampleRate(rate);
  limiter->releaseCoef = limiterCoefficient(100.0f, rate);
  return limiter;
}

TEST(LookaheadLimiter, LookaheadLengthFollowsTheRate) {
  // 66 samples at 44.1 kHz is 1.5 ms. At 768 kHz, 1.5 ms would be 1152 samples, more than the 1024
  // the window is held to.
  EXPECT_EQ(makeLimiter(44100.0f)->windowLength, 66);
  EXPECT_EQ(makeLimiter(48000.0f)->windowLength, 72);
  EXPECT_EQ(makeLimiter(96000.0f)->windowLength, 144);
  // Held at the ring, so the delay still equals the reported latency.
  EXPECT_EQ(makeLimiter(768000.0f)->windowLength, 1024);
}

// Peaks of 0.5 and 0.25 stay below the threshold of 1. The left output must therefore equal the
// input from exactly window samples earlier, bit for bit, with zeros while the delay fills. The
// 768 kHz run checks the held window.
TEST(LookaheadLimiter, DelaysByTheWindowWithoutGainBelowThreshold) {
  for (float rate : {44100.0f, 768000.0f}) {
    auto limiter = makeLimiter(rate);
    const int window = limiter->windowLength;
    std::vector<float> input;
    test::Noise noise;
    for (int i = 0; i < 3000; ++i) {
      float left = 0.5f * noise.next();
      float right = 0.25f * noise.next();
      input.push_back(left);
      limiter->process(left, right, 1.0f, 2.0f, false);
      const float expected = i >= window ? input[static_cast<size_t>(i - window)] : 0.0f;
      ASSERT_EQ(left, expected) << "rate " << rate << " sample " << i;
    }
  }
}

// The ceiling is far above the threshold, so only the envelope can bring the
// impulse down: settled at the threshold by silence, it must reach the peak
// within the look-ahead (99 % of the way in 1.5 ms).
TEST(LookaheadLimiter, ImpulseComesOutAtTheThreshold) {
  auto limiter = makeLimiter(44100.0f);
  float peak = 0.0f;
  for (int i = 0; i < 3000; ++i) {
    float left = i == 2000 ? 1.0f : 0.0f;
    float right = 0.0f;
    limiter->process(left, right, 0.5f, 4.0f, false);
    peak = std::fmax(peak, std::fabs(left));
  }
  // env = 1 - 0.5 * 0.01 when the impulse leaves the delay: gain 0.5 / 0.995.
  EXPECT_NEAR(peak, 0.5f / 0.995f, 0.001f);
}

// With nothing to limit, every call returns exactly 1, the value for no reduction.
TEST(LookaheadLimiter, SilenceReportsNoReduction) {
  auto limiter = makeLimiter(44100.0f);
  for (int i = 0; i < 100; ++i) {
    float left = 0.0f;
    float right = 0.0f;
    EXPECT_EQ(limiter->process(left, right, 0.2f, 1.0f, false), 1.0f);
  }
}

// In bypass the ±3 frame passes through unchanged even though it is above the ceiling of 0.5. It
// is still delayed by the 66-sample window, and the return stays 1.
TEST(LookaheadLimiter, BypassDelaysWithoutGainOrClamp) {
  auto limiter = makeLimiter(44100.0f);
  for (int i = 0; i < 200; ++i) {
    float left = i == 0 ? 3.0f : 0.0f;
    float right = i == 0 ? -3.0f : 0.0f;
    EXPECT_EQ(limiter->process(left, right, 0.1f, 0.5f, true), 1.0f);
    EXPECT_EQ(left, i == 66 ? 3.0f : 0.0f) << i;
    EXPECT_EQ(right, i == 66 ? -3.0f : 0.0f) << i;
  }
}

TEST(LookaheadLimiter, LouderPeakTakesOverAtOnceQuieterOneAfterTheWindow) {
  auto limiter = makeLimiter(44100.0f);
  const auto feed = [&](float level) {
    float left = level;
    float right = -0.5f * level;
    limiter->process(left, right, 0.1f, 1.0f, false);
  };
  // After 70 frames at 0.3 the held peak is 0.3, and 0.9 replaces it on the same call. It stays
  // for that call and the next 65, the whole 66-sample window, and the 0.5 frames take over on the
  // call after. The right channel, at half the level, never sets the peak here.
  for (int i = 0; i < 70; ++i) feed(0.3f);
  EXPECT_EQ(limiter->heldPeak, 0.3f);
  feed(0.9f);
  EXPECT_EQ(limiter->heldPeak, 0.9f);
  for (int i = 1; i < 66; ++i) {
    feed(0.5f);
    ASSERT_EQ(limiter->heldPeak, 0.9f) << i;
  }
  feed(0.5f);
  EXPECT_EQ(limiter->heldPeak, 0.5f);
}

// One NaN or infinite frame is followed by a second of 0.25, below the 0.5 threshold. The returned
// gain must never be NaN, and it must end back at 1 with the output back at the input level.
TEST(LookaheadLimiter, RecoversFromANonFiniteSample) {
  auto limiter = makeLimiter(44100.0f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    float left = bad;
    float right = bad;
    limiter->process(left, right, 0.5f, 1.0f, false);
    float gain = 0.0f;
    for (int i = 0; i < 44100; ++i) {
      left = 0.25f;
      right = 0.25f;
      gain = limiter->process(left, right, 0.5f, 1.0f, false);
      ASSERT_FALSE(std::isnan(gain)) << i;
    }
    EXPECT_NEAR(gain, 1.0f, 1e-4f);
    EXPECT_NEAR(left, 0.25f, 1e-4f);
  }
}

}  // namespace
}  // namespace hv
