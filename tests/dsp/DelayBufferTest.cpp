/*
 * Checks a delay line whose storage, size, length, write position, sample rate and feedback are
 * plain fields the tests read. tick writes a sample and returns the one written length ticks
 * earlier, with feedback scaling what circulates. setDelayMs turns milliseconds into a length at
 * the line's rate, setLength takes frames directly, and both are held to the storage. allocate
 * resizes for a new rate and maximum time and zeroes the samples, length, position and feedback.
 */
#include "dsp/DelayBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hv {
namespace {

bool allZero(const DelayBuffer& line, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (line.samples[static_cast<size_t>(i)] != 0.0f) return false;
  return true;
}

TEST(DelayBuffer, ConstructedReadyFor44100) {
  DelayBuffer line;
  // Six seconds at 44.1 kHz: 6 × 44100 = 264600 slots.
  EXPECT_EQ(line.size, 264600);
  EXPECT_EQ(line.sampleRate, 44100.0f);
  line.setDelayMs(10.0);
  EXPECT_EQ(line.length, 441);
  // The line starts empty, so the first tick reads silence.
  EXPECT_EQ(line.tick(1.0f), 0.0f);
}

TEST(DelayBuffer, AllocateSizesAndClears) {
  DelayBuffer line;
  line.setDelayMs(1.0);
  for (int i = 0; i < 100; ++i) line.tick(0.5f);
  line.feedback = 0.5f;
  line.allocate(48000.0f, 6000.0f);
  // 48000 Hz × 6000 ms / 1000 = 288000 slots.
  EXPECT_EQ(line.size, 288000);
  EXPECT_EQ(line.length, 0);
  EXPECT_EQ(line.position, 0);
  EXPECT_EQ(line.feedback, 0.0f);
  EXPECT_TRUE(allZero(line, line.size));
}

TEST(DelayBuffer, ImpulseReturnsAfterTheLength) {
  DelayBuffer line;
  line.setDelayMs(250.0);
  // 250 ms at 44.1 kHz is 11025 frames.
  ASSERT_EQ(line.length, 11025);
  for (int i = 0; i <= 11025; ++i) {
    const float out = line.tick(i == 0 ? 1.0f : 0.0f);
    ASSERT_EQ(out, i == 11025 ? 1.0f : 0.0f) << i;
  }
}

TEST(DelayBuffer, FeedbackScalesEveryPass) {
  DelayBuffer line;
  line.setLength(10.0);
  line.feedback = 0.5f;
  float expected = 1.0f;
  line.tick(1.0f);
  for (int pass = 1; pass <= 5; ++pass) {
    for (int i = 1; i < 10; ++i) ASSERT_EQ(line.tick(0.0f), 0.0f);
    // Each pass returns after 10 ticks, the first at full level and each later one halved: 1, 0.5,
    // 0.25 and so on.
    EXPECT_EQ(line.tick(0.0f), expected) << pass;
    expected *= 0.5f;
  }
}

TEST(DelayBuffer, OnlyAWholeSampleChangeClearsAndRestarts) {
  DelayBuffer line;
  line.setLength(100.0);
  for (int i = 0; i < 150; ++i) line.tick(1.0f);
  const int32_t position = line.position;
  // 100.7 still truncates to 100 frames, so position and contents stay and the stored 1.0 comes
  // back.
  line.setLength(100.7);
  EXPECT_EQ(line.position, position);
  EXPECT_EQ(line.tick(0.0f), 1.0f);
  line.setLength(101.0);
  EXPECT_EQ(line.length, 101);
  EXPECT_TRUE(allZero(line, 101));
  EXPECT_EQ(line.tick(0.0f), 0.0f);
}

TEST(DelayBuffer, ShortenedLengthBelowThePositionRestartsAtZero) {
  DelayBuffer line;
  line.setLength(100.0);
  for (int i = 0; i < 60; ++i) line.tick(0.0f);
  // Position 60 no longer lies inside a 60-frame line, so it wraps to 0.
  line.setLength(60.0);
  EXPECT_EQ(line.position, 0);
  line.setLength(200.0);
  for (int i = 0; i < 30; ++i) line.tick(0.0f);
  // Position 30 still fits within 100 frames and is kept.
  line.setLength(100.0);
  EXPECT_EQ(line.position, 30);
}

TEST(DelayBuffer, RequestsOutsideTheStorageAreLimited) {
  DelayBuffer line(10.0f);
  ASSERT_EQ(line.size, 441);
  // The storage holds 441 frames (10 ms at 44.1 kHz), so any longer request is held to 441.
  line.setLength(1.0e12);
  EXPECT_EQ(line.length, 441);
  line.tick(0.75f);
  line.setDelayMs(1.0e9);  // still beyond: nothing is cleared
  EXPECT_EQ(line.samples[0], 0.75f);
  for (double bad : {-5.0, std::numeric_limits<double>::quiet_NaN(),
                     -std::numeric_limits<double>::infinity()}) {
    line.setLength(bad);
    // Negative, NaN and minus-infinite lengths all give 0.
    EXPECT_EQ(line.length, 0) << bad;
    line.setLength(441.0);
  }
  // Length 0: every tick reads and writes slot 0.
  line.setLength(0.0);
  line.tick(0.25f);
  EXPECT_EQ(line.position, 0);
  EXPECT_EQ(line.tick(0.5f), 0.25f);
}

TEST(DelayBuffer, NonFiniteSampleDoesNotCirculate) {
  DelayBuffer line;
  line.setLength(4.0);
  line.feedback = 1.0f;
  line.tick(std::numeric_limits<float>::quiet_NaN());
  line.tick(std::numeric_limits<float>::infinity());
  // Feedback 1 would repeat a NaN or an infinity for ever, yet every output must stay finite.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(std::isfinite(line.tick(0.1f))) << i;
}

}  // namespace
}  // namespace hv
