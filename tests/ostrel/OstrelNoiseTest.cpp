#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "effects/ostrel/NoiseGenerator.h"
#include "effects/ostrel/RandomSource.h"

namespace hv::ostrel {
namespace {

constexpr float kWhiteBottom = -0.99996948f;
constexpr float kWhiteTop = 1.0000916f;

NoiseGenerator seededNoise(uint64_t seed) {
  NoiseGenerator noise;
  noise.random.seed(seed, 7);
  return noise;
}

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
    ASSERT_NEAR(w - previous, 2.0f / 32767.0f, 2e-6f) << r;
    previous = w;
  }
}

TEST(OstrelNoise, WhiteStatistics) {
  NoiseGenerator noise = seededNoise(11);
  constexpr int kSamples = 1 << 20;
  double sum = 0.0;
  double squares = 0.0;
  float peak = 0.0f;
  for (int i = 0; i < kSamples; ++i) {
    const float w = noise.next(false);
    sum += w;
    squares += static_cast<double>(w) * w;
    peak = std::max(peak, std::fabs(w));
  }
  // Mean 3.05e-5 (the grid's offset), variance 1/3 of a uniform -1..1.
  EXPECT_NEAR(sum / kSamples, 3.05e-5, 2e-3);
  EXPECT_NEAR(squares / kSamples, 1.0 / 3.0, 3e-3);
  EXPECT_LE(peak, kWhiteTop);
  EXPECT_GT(peak, 0.9999f);
  // White noise leaves the pink states alone.
  EXPECT_EQ(noise.pink0, 0.0f);
  EXPECT_EQ(noise.pink1, 0.0f);
  EXPECT_EQ(noise.pink2, 0.0f);
}

// Mean power of each frequency bin over `blocks` blocks of `size` samples
// (Hann window), by a plain radix-2 transform.
std::vector<double> powerSpectrum(NoiseGenerator& noise, bool pink, int size, int blocks) {
  std::vector<double> power(size / 2, 0.0);
  std::vector<std::complex<double>> x(size);
  for (int block = 0; block < blocks; ++block) {
    for (int i = 0; i < size; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * i / size);
      x[i] = noise.next(pink) * window;
    }
    for (int i = 1, j = 0; i < size; ++i) {
      int bit = size >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[i], x[j]);
    }
    for (int length = 2; length <= size; length <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2.0 * 3.141592653589793 / length);
      for (int start = 0; start < size; start += length) {
        std::complex<double> w = 1.0;
        for (int k = 0; k < length / 2; ++k) {
          const std::complex<double> u = x[start + k];
          const std::complex<double> v = x[start + k + length / 2] * w;
          x[start + k] = u + v;
          x[start + k + length / 2] = u - v;
          w *= step;
        }
      }
    }
    for (int k = 0; k < size / 2; ++k) power[k] += std::norm(x[k]);
  }
  return power;
}

// Mean bin power in dB between two bin indices.
double bandDb(const std::vector<double>& power, int from, int to) {
  double sum = 0.0;
  for (int k = from; k < to; ++k) sum += power[k];
  return 10.0 * std::log10(sum / (to - from));
}

TEST(OstrelNoise, PinkFallsThreeDecibelsPerOctaveAndWhiteIsFlat) {
  constexpr int kSize = 4096;
  constexpr int kBlocks = 256;
  NoiseGenerator noise = seededNoise(5);
  const std::vector<double> pink = powerSpectrum(noise, true, kSize, kBlocks);
  const std::vector<double> white = powerSpectrum(noise, false, kSize, kBlocks);
  // Eight octaves from bin 8 (86 Hz at 44.1 kHz) to bin 2048 (22 kHz). The
  // three-pole filter ripples by about half a decibel around its line.
  std::vector<double> octaves;
  for (int from = 8; from < 2048; from *= 2) {
    octaves.push_back(bandDb(pink, from, 2 * from));
    const double whiteStep = bandDb(white, 2 * from, 4 * from) - bandDb(white, from, 2 * from);
    if (4 * from <= 2048) {
      EXPECT_NEAR(whiteStep, 0.0, 0.3) << "octave from bin " << from;
    }
  }
  const int count = static_cast<int>(octaves.size());
  const double meanX = (count - 1) / 2.0;
  double meanY = 0.0;
  for (double db : octaves) meanY += db / count;
  double covariance = 0.0;
  double variance = 0.0;
  for (int i = 0; i < count; ++i) {
    covariance += (i - meanX) * (octaves[i] - meanY);
    variance += (i - meanX) * (i - meanX);
  }
  const double slope = covariance / variance;
  EXPECT_NEAR(slope, -3.01, 0.25);
  for (int i = 0; i < count; ++i) {
    EXPECT_NEAR(octaves[i], meanY + slope * (i - meanX), 0.8) << "octave " << i;
  }
}

TEST(OstrelNoise, PinkLevelAndPeaks) {
  NoiseGenerator noise = seededNoise(17);
  constexpr int kSamples = 1 << 20;
  double sum = 0.0;
  double squares = 0.0;
  float peak = 0.0f;
  for (int i = 0; i < kSamples; ++i) {
    const float p = noise.next(true);
    sum += p;
    squares += static_cast<double>(p) * p;
    peak = std::max(peak, std::fabs(p));
  }
  // About -11 dB RMS, with rare peaks a little beyond full scale.
  EXPECT_NEAR(sum / kSamples, 0.0, 0.02);
  EXPECT_NEAR(std::sqrt(squares / kSamples), 0.275, 0.01);
  EXPECT_LT(peak, 1.5f);
  EXPECT_GT(peak, 1.0f);
}

}  // namespace
}  // namespace hv::ostrel
