/*
 * Tests of ModulatedDelay: ring size from the rate and the argument, the half-dry, half-wet
 * output, linear interpolation between two samples, feedback decaying to exact zero, and delays up
 * to the full ring. PlainRingDelay repeats the same read, write and feedback steps over a ring of
 * exactly size samples. The line must match it bit for bit wherever the delay stays below size -
 * 1. The last tests feed out-of-range settings and a NaN sample and require finite output.
 */
#include "dsp/ModulatedDelay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Signals.h"
#include "dsp/QuarterSine.h"

namespace hv {
namespace {

// The line as first designed: a ring of exactly `size` samples. Correct for
// delays up to size - 1; the block must match it bit for bit there.
struct PlainRingDelay {
  int32_t size;
  std::vector<float> samples;
  int32_t writePos = 0;
  float feedbackState = 0.0f;
  float feedback = 0.0f;
  Lfo lfo{kLfoSine, true, 0.0f, 0.0f, 0.0f, 1.0f};
  float centreDelay = 0.0f;
  float depth = 0.0f;

  explicit PlainRingDelay(int32_t n) : size(n), samples(static_cast<size_t>(n)) {}

  float process(float x) {
    // The LFO is read before it advances, so the first call uses phase 0 in both implementations
    // and they stay in step.
    const float m = sinOfPhase(lfo.phase);
    lfo.advance();
    const float d = (m * depth + 1.0f) * centreDelay;
    // Adding size until the position is non-negative wraps the read position.
    float c = static_cast<float>(writePos) - d;
    while (c < 0.0f) c += static_cast<float>(size);
    int32_t readPos = static_cast<int32_t>(c);
    const float frac = c - static_cast<float>(readPos);
    const float oneMinusFrac = 1.0f - frac;
    // A tiny negative c plus size can round up to exactly size in float, and this check maps it
    // back to 0.
    if (readPos == size) readPos = 0;
    // Writing before reading lets a delay of 0 read the sample just written. The value written
    // carries the previous output times feedback, so feedback reaches the ring one call late.
    samples[static_cast<size_t>(writePos)] = feedback * feedbackState + x;
    writePos = writePos + 1 == size ? 0 : writePos + 1;
    const int32_t next = readPos + 1 == size ? 0 : readPos + 1;
    const float y = samples[static_cast<size_t>(readPos)] * oneMinusFrac +
                    samples[static_cast<size_t>(next)] * frac;
    // Outputs below 1e-20 are not fed back, so a decaying echo ends at exact zero.
    feedbackState = std::fabs(static_cast<double>(y)) < 1e-20 ? 0.0f : y;
    // Half of the wet signal plus half of the input.
    return (y - x) * 0.5f + x;
  }
};

// Size grows with both argument and rate, as argument × rate / 500: 882 = 10 × 88.2 at 44.1 kHz,
// and 4800 = 50 × 96 after allocate at 48 kHz.
TEST(ModulatedDelay, SizeFollowsTheMaximumAndTheRate) {
  EXPECT_EQ(ModulatedDelay(10.0f).size, 882);
  ModulatedDelay chorus(50.0f);
  EXPECT_EQ(chorus.size, 4410);
  chorus.allocate(48000.0f, 50.0f);
  EXPECT_EQ(chorus.size, 4800);
  EXPECT_EQ(chorus.sampleRate, 48000.0f);
}

// The ring starts empty, so the wet half is 0 and 0.8 comes out as 0.4.
TEST(ModulatedDelay, FreshLineReturnsHalfItsInput) {
  ModulatedDelay line(10.0f);
  line.centreDelay = 100.0f;
  EXPECT_EQ(line.process(0.8f), 0.4f);
}

// The wet value equals the input, so (x - x) × 0.5 + x gives x exactly.
TEST(ModulatedDelay, ZeroDelayReadsTheSampleJustWritten) {
  ModulatedDelay line(10.0f);
  for (float x : {0.3f, -0.7f, 0.1f}) EXPECT_EQ(line.process(x), x);
}

// At a delay of 44.1 samples the impulse is read at 44 with weight 1 - 0.1 and at 45 with weight
// 0.1, each halved by the mix. out[0] is the dry half.
TEST(ModulatedDelay, FractionalDelaySplitsAnImpulse) {
  ModulatedDelay line(10.0f);
  line.centreDelay = 44.1f;
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) out.push_back(line.process(i == 0 ? 1.0f : 0.0f));
  EXPECT_EQ(out[0], 0.5f);
  EXPECT_NEAR(out[44], 0.9f * 0.5f, 1e-4f);
  EXPECT_NEAR(out[45], 0.1f * 0.5f, 1e-4f);
  for (int i : {1, 43, 46, 49}) EXPECT_EQ(out[static_cast<size_t>(i)], 0.0f) << i;
}

// The fed-back value enters the ring one call after it was read, so an
// echo recurs every delay + 1 samples.
TEST(ModulatedDelay, FeedbackEchoesDecayToExactZero) {
  // Each echo is 0.5 × 0.99^n, which falls below the 1e-20 flush after about 4500 passes, hence
  // the bounds of 4000 and 6000. One more period then drains the ring, and only zeros follow.
  ModulatedDelay line(10.0f);
  line.centreDelay = 10.0f;
  line.feedback = 0.99f;
  line.process(1.0f);
  float expected = 0.5f;
  int passes = 0;
  while (line.feedbackState != 0.0f || passes == 0) {
    float echo = 0.0f;
    for (int i = 0; i < (passes == 0 ? 10 : 11); ++i) echo = line.process(0.0f);
    ASSERT_NEAR(echo, expected, expected * 1e-3f) << "pass " << passes;
    expected *= 0.99f;
    ASSERT_LT(++passes, 6000);
  }
  EXPECT_GT(passes, 4000);
  for (int i = 0; i < 11; ++i) line.process(0.0f);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(line.process(0.0f), 0.0f);
}

TEST(ModulatedDelay, MatchesThePlainRingBelowItsLastSample) {
  ModulatedDelay line(10.0f);
  PlainRingDelay plain(line.size);
  // Both LFOs step 2π × 3 / 44100 per sample, a 3 Hz sweep at 44.1 kHz.
  for (auto* settings : {&line.lfo, &plain.lfo}) settings->increment = 6.2831855f * 3.0f / 44100.0f;
  line.centreDelay = plain.centreDelay = 0.45f * static_cast<float>(line.size);
  line.depth = plain.depth = 0.97f;  // up to 0.8865 size: below size - 1
  line.feedback = plain.feedback = 0.7f;
  test::Noise noise;
  // Twenty ring lengths of noise run with feedback 0.7. Any difference in rounding stops the test
  // at that sample.
  for (int i = 0; i < 20 * line.size; ++i) {
    const float x = noise.next();
    ASSERT_EQ(line.process(x), plain.process(x)) << i;
  }
}

// Between size - 1 and size the plain ring would read the sample just
// written; the line reads the one that old.
TEST(ModulatedDelay, DelayUpToTheFullSizeReadsTheOldSample) {
  ModulatedDelay line(10.0f);
  const int32_t size = line.size;
  // The impulse at call size comes out dry as 0.5. Its wet half returns as two quarters, size - 1
  // and size calls later.
  line.centreDelay = static_cast<float>(size) - 0.5f;
  for (int32_t i = 0; i < 3 * size; ++i) {
    const float out = line.process(i == size ? 1.0f : 0.0f);
    float expected = 0.0f;
    if (i == size) expected = 0.5f;
    if (i == 2 * size - 1 || i == 2 * size) expected = 0.25f;
    ASSERT_EQ(out, expected) << i;
  }
  // A delay of exactly size returns the impulse whole, size calls later, which the plain ring of
  // size samples cannot do.
  line.centreDelay = static_cast<float>(size);
  for (int32_t i = 0; i <= size; ++i) {
    const float out = line.process(i == 0 ? 1.0f : 0.0f);
    ASSERT_EQ(out, i == 0 ? 0.5f : (i == size ? 0.5f : 0.0f)) << i;
  }
}

// Depths of 5, -3 and infinity, and a huge, a negative and a NaN centre delay, must all keep the
// read inside the ring. With feedback 0.5, 3000 noise samples per case must all stay finite.
TEST(ModulatedDelay, OutOfRangeSettingsStayInsideTheRing) {
  ModulatedDelay line(10.0f);
  line.lfo.increment = 0.01f;
  line.feedback = 0.5f;
  const float cases[][2] = {{441.0f, 5.0f},
                            {441.0f, -3.0f},
                            {1.0e9f, 1.0f},
                            {-50.0f, 0.5f},
                            {std::numeric_limits<float>::quiet_NaN(), 0.5f},
                            {441.0f, std::numeric_limits<float>::infinity()}};
  test::Noise noise;
  for (const auto& c : cases) {
    line.centreDelay = c[0];
    line.depth = c[1];
    for (int i = 0; i < 3000; ++i) ASSERT_TRUE(std::isfinite(line.process(noise.next()))) << c[0] << " " << c[1];
  }
}

// One NaN written with feedback 0.9 must not keep circulating: the following 2000 outputs stay
// finite.
TEST(ModulatedDelay, NonFiniteInputDoesNotStay) {
  ModulatedDelay line(10.0f);
  line.centreDelay = 100.0f;
  line.feedback = 0.9f;
  line.process(std::numeric_limits<float>::quiet_NaN());
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(std::isfinite(line.process(0.2f))) << i;
}

}  // namespace
}  // namespace hv
