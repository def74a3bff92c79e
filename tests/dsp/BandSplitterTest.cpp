/*
 * Checks a three-band splitter that takes a six-slot frame with stereo input in slots 0 and 1 and
 * leaves the left of the low, mid and high bands in slots 0, 2 and 4. splitSine drives a fresh
 * splitter with a sine on the left and its negation on the right. It skips a settling stretch,
 * then records each band's peak and the peak of the three bands' sum, and the tests judge only
 * those peaks. Edges are given as fractions of half the sample rate.
 */
#include "dsp/BandSplitter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "Signals.h"

namespace hv {
namespace {

constexpr double kRate = 44100.0;

struct BandPeaks {
  float low = 0.0f;
  float mid = 0.0f;
  float high = 0.0f;
  float sum = 0.0f;
};

BandPeaks splitSine(double hz, float edgeA, float edgeB, double rate = kRate) {
  auto splitter = std::make_unique<BandSplitter>();
  BandPeaks peaks;
  // The first 40000 frames (about 0.9 s at 44.1 kHz) let the filters settle before any peak
  // counts; the next 20000 are measured.
  const int settle = 40000;
  for (int i = 0; i < settle + 20000; ++i) {
    // The edges are set before every frame, as a caller with gliding edges would set them.
    splitter->setFrequencies(edgeA, edgeB);
    const float x = static_cast<float>(std::sin(2.0 * test::kPi * hz * i / rate));
    std::array<float, 6> frame{x, -x, 0.0f, 0.0f, 0.0f, 0.0f};
    splitter->process(frame);
    if (i < settle) continue;
    peaks.low = std::fmax(peaks.low, std::fabs(frame[0]));
    peaks.mid = std::fmax(peaks.mid, std::fabs(frame[2]));
    peaks.high = std::fmax(peaks.high, std::fabs(frame[4]));
    peaks.sum = std::fmax(peaks.sum, std::fabs(frame[0] + frame[2] + frame[4]));
    // The right input is the exact negation of the left, so its low band must be the exact
    // negation of the left's low band.
    EXPECT_EQ(frame[1], -frame[0]);
  }
  return peaks;
}

// 300 Hz and 3 kHz at 44.1 kHz, as fractions of the 22050 Hz half rate.
const float kLowerEdge = 300.0f / 22050.0f;
const float kUpperEdge = 3000.0f / 22050.0f;

TEST(BandSplitter, BandsAddUpToTheInputLevel) {
  for (double hz : {40.0, 300.0, 1000.0, 3000.0, 8000.0, 18000.0}) {
    EXPECT_NEAR(splitSine(hz, kLowerEdge, kUpperEdge).sum, 1.0f, 0.002f) << hz << " Hz";
  }
}

TEST(BandSplitter, EachToneLandsInItsBand) {
  const BandPeaks low = splitSine(30.0, kLowerEdge, kUpperEdge);
  EXPECT_GT(low.low, 0.99f);
  EXPECT_LT(low.mid, 0.01f);
  EXPECT_LT(low.high, 0.001f);
  const BandPeaks high = splitSine(16000.0, kLowerEdge, kUpperEdge);
  EXPECT_GT(high.high, 0.99f);
  EXPECT_LT(high.mid, 0.02f);
  EXPECT_LT(high.low, 0.001f);
  const BandPeaks mid = splitSine(950.0, kLowerEdge, kUpperEdge);
  EXPECT_GT(mid.mid, 0.9f);
  EXPECT_LT(mid.low, 0.15f);
  EXPECT_LT(mid.high, 0.15f);
}

TEST(BandSplitter, EdgesInEitherOrderGiveTheSameBands) {
  auto forward = std::make_unique<BandSplitter>();
  auto reversed = std::make_unique<BandSplitter>();
  test::Noise noise;
  for (int i = 0; i < 2000; ++i) {
    forward->setFrequencies(kLowerEdge, kUpperEdge);
    reversed->setFrequencies(kUpperEdge, kLowerEdge);
    const float l = noise.next();
    const float r = noise.next();
    std::array<float, 6> a{l, r, 0, 0, 0, 0};
    std::array<float, 6> b{l, r, 0, 0, 0, 0};
    forward->process(a);
    reversed->process(b);
    ASSERT_EQ(a, b) << i;
  }
  // The splitter fed its edges in reverse order stores them sorted.
  EXPECT_EQ(reversed->lowerEdge, kLowerEdge);
  EXPECT_EQ(reversed->upperEdge, kUpperEdge);
}

// 18 kHz lies above half of 32 kHz.
TEST(BandSplitter, EdgeAboveHalfTheRateStaysStable) {
  // Edges as fractions of the 16 kHz half rate: 200 Hz is 0.0125 and 18 kHz is 1.125, past the
  // top.
  const BandPeaks peaks = splitSine(1000.0, 200.0f / 16000.0f, 18000.0f / 16000.0f, 32000.0);
  EXPECT_NEAR(peaks.sum, 1.0f, 0.002f);
  EXPECT_GT(peaks.mid, 0.99f);
}

}  // namespace
}  // namespace hv
