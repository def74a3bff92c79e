/*
 * Tests the Ostrel's random source and noise generator with fixed seeds, so every run draws the
 * same values. The random source must give 15-bit draws spread evenly over 0..32767, and its seed
 * and sequence must each change the stream. Two generators seeded from the clock at the same
 * moment must still differ. NoiseGenerator::white maps a draw onto an even grid. The white and
 * pink streams are checked through the moments, the Hann-windowed power spectrum and the
 * octave-line fit in NoiseMeasures.h.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effects/ostrel/NoiseGenerator.h"
#include "effects/ostrel/RandomSource.h"
#include "tests/ostrel/NoiseMeasures.h"

namespace hv::ostrel {
namespace {

// These are white(0) and white(32767). Their midpoint is 3.05e-5, which is the mean the white
// statistics expect.
constexpr float kWhiteBottom = -0.99996948f;
constexpr float kWhiteTop = 1.0000916f;

// Sequence 7 is fixed, so the seed alone picks the stream.
NoiseGenerator seededNoise(uint64_t seed) {
  NoiseGenerator noise;
  noise.random.seed(seed, 7);
  return noise;
}

// Every call advances the same generator, so a second call continues the stream instead of
// repeating it.
std::vector<float> samples(NoiseGenerator& noise, bool pink, size_t count) {
  std::vector<float> out(count);
  for (float& x : out) x = noise.next(pink);
  return out;
}

// `r >> 11` sorts the 32768 values into 16 buckets of 2048. With 2^20 draws each bucket expects
// 65536, allowed to be off by 1310 (2%).
TEST(OstrelRandom, DrawsFifteenBitValuesEvenly) {
  RandomSource random;
  random.seed(2024, 1);
  constexpr int kDraws = 1 << 20;
  int buckets[16] = {};
  int lowest = 32767;
  int highest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t r = random.next15();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    ++buckets[r >> 11];
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 32767);
  for (int count : buckets) EXPECT_NEAR(count, kDraws / 16, kDraws / 16 / 50);
}

TEST(OstrelRandom, EachSeedAndSequenceGivesItsOwnValues) {
  // The source is taken by value, so drawing from the copy leaves `a` at its start and it can be
  // compared again after `b` is reseeded.
  auto firstValues = [](RandomSource random) {
    std::vector<int32_t> values;
    for (int i = 0; i < 64; ++i) values.push_back(random.next15());
    return values;
  };
  RandomSource a;
  RandomSource b;
  a.seed(99, 3);
  b.seed(99, 3);
  EXPECT_EQ(firstValues(a), firstValues(b));
  b.seed(100, 3);
  EXPECT_NE(firstValues(a), firstValues(b));
  b.seed(99, 4);
  EXPECT_NE(firstValues(a), firstValues(b));

  // Two instances created at once still draw different noise.
  NoiseGenerator first;
  NoiseGenerator second;
  seedFromClock(first.random, &first);
  seedFromClock(second.random, &second);
  // At most 3 of the 64 samples may coincide.
  int equal = 0;
  for (int i = 0; i < 64; ++i) equal += first.next(false) == second.next(false);
  EXPECT_LT(equal, 4);
}

TEST(OstrelNoise, WhiteValuesLieOnAGridOf32768Steps) {
  const NoiseGenerator noise;
  EXPECT_FLOAT_EQ(noise.white(0), kWhiteBottom);
  EXPECT_FLOAT_EQ(noise.white(32767), kWhiteTop);
  float previous = noise.white(0);
  for (int32_t r = 1; r <= 32767; ++r) {
    const float w = noise.white(r);
    // Each step must be 2/32767 to within 2e-6, so no value on the grid is skipped or repeated.
    ASSERT_NEAR(w - previous, 2.0f / 32767.0f, 2e-6f) << r;
    previous = w;
  }
}

TEST(OstrelNoise, WhiteStatistics) {
  NoiseGenerator noise = seededNoise(11);
  const Moments white = momentsOf(samples(noise, false, 1 << 20));
  // Mean 3.05e-5 (the grid's offset), variance 1/3 of a uniform -1..1.
  EXPECT_NEAR(white.mean, 3.05e-5, 2e-3);
  EXPECT_NEAR(white.meanSquare, 1.0 / 3.0, 3e-3);
  EXPECT_LE(white.peak, kWhiteTop);
  EXPECT_GT(white.peak, 0.9999f);
  // White noise leaves the pink states alone.
  EXPECT_EQ(noise.pink0, 0.0f);
  EXPECT_EQ(noise.pink1, 0.0f);
  EXPECT_EQ(noise.pink2, 0.0f);
}


// Pink is drawn first and white then continues the same stream. At 4096 bins a bin spans about
// 10.8 Hz at 44.1 kHz. The white loop compares each octave band with the next one, from bin 8 up
// to bin 512.
TEST(OstrelNoise, PinkFallsThreeDecibelsPerOctaveAndWhiteIsFlat) {
  constexpr int kSize = 4096;
  constexpr int kBlocks = 256;
  NoiseGenerator noise = seededNoise(5);
  const std::vector<double> pink = powerSpectrum(samples(noise, true, kSize * kBlocks), kSize);
  const std::vector<double> white = powerSpectrum(samples(noise, false, kSize * kBlocks), kSize);
  // Eight octaves from bin 8 (86 Hz at 44.1 kHz) to bin 2048 (22 kHz). The
  // three-pole filter ripples by about half a decibel around its line.
  for (int from = 8; 4 * from <= 2048; from *= 2) {
    const double whiteStep = bandDb(white, 2 * from, 4 * from) - bandDb(white, from, 2 * from);
    EXPECT_NEAR(whiteStep, 0.0, 0.3) << "octave from bin " << from;
  }
  const OctaveLine line = octaveLine(pink, 8, 2048);
  EXPECT_NEAR(line.slope, -3.01, 0.25);
  // Each pink octave may stray at most 0.8 dB from the fitted line.
  for (size_t i = 0; i < line.octaves.size(); ++i) {
    EXPECT_NEAR(line.octaves[i], line.lineAt(i), 0.8) << "octave " << i;
  }
}

TEST(OstrelNoise, PinkLevelAndPeaks) {
  NoiseGenerator noise = seededNoise(17);
  const Moments pink = momentsOf(samples(noise, true, 1 << 20));
  // About -11 dB RMS, with rare peaks a little beyond full scale.
  EXPECT_NEAR(pink.mean, 0.0, 0.02);
  // An RMS of 0.275 is about -11.2 dB.
  EXPECT_NEAR(std::sqrt(pink.meanSquare), 0.275, 0.01);
  EXPECT_LT(pink.peak, 1.5f);
  EXPECT_GT(pink.peak, 1.0f);
}

}  // namespace
}  // namespace hv::ostrel
