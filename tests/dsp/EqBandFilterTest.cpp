#include "dsp/EqBandFilter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "dsp/StereoEqBand.h"

#include "Signals.h"

namespace hv {
namespace {

constexpr double kRate = 44100.0;
constexpr float kCentreFn = 1000.0f / 22050.0f;

struct AnyBand {
  LowShelfFilter lowShelf;
  HighShelfFilter highShelf;
  BellFilter bell;
  float process(int type, float x, float fn, float shapeOrQ, float gain) {
    switch (type) {
      case 0:
        return lowShelf.process(x, fn, shapeOrQ, gain);
      case 1:
        return highShelf.process(x, fn, shapeOrQ, gain);
      default:
        return bell.process(x, fn, shapeOrQ, gain);
    }
  }
};

TEST(EqBand, GainLaw) {
  EXPECT_EQ(eqBandGain(0.0f), -0.75f);
  EXPECT_EQ(eqBandGain(0.25f), -0.375f);
  EXPECT_EQ(eqBandGain(0.5f), 0.0f);
  EXPECT_EQ(eqBandGain(0.75f), 1.5f);
  EXPECT_EQ(eqBandGain(1.0f), 3.0f);
}

TEST(EqBand, CentreGainLeavesEverySampleUnchanged) {
  for (int type = 0; type < 3; ++type) {
    AnyBand band;
    test::Noise noise;
    for (int i = 0; i < 5000; ++i) {
      const float x = noise.next();
      ASSERT_EQ(band.process(type, x, kCentreFn, 0.3f, 0.5f), x) << "type " << type << " at " << i;
    }
  }
}

TEST(EqBand, BellBoostsAndCutsItsCentreByTwelveDecibels) {
  struct Case {
    float q;
    float gain;
    float factor;
  };
  for (const Case& c : {Case{0.0f, 1.0f, 4.0f}, Case{1.0f, 1.0f, 4.0f}, Case{0.0f, 0.0f, 0.25f},
                        Case{1.0f, 0.0f, 0.25f}, Case{0.5f, 0.25f, 0.625f}, Case{0.5f, 0.75f, 2.5f}}) {
    BellFilter bell;
    const float g = test::sineGain([&](float x) { return bell.process(x, kCentreFn, c.q, c.gain); },
                                   1000.0, kRate, 40000);
    EXPECT_NEAR(g, c.factor, c.factor * 0.005f) << "q " << c.q << " gain " << c.gain;
  }
}

TEST(EqBand, PlainShelvesReachFourAtTheirPlateau) {
  const float fn = 200.0f / 22050.0f;
  LowShelfFilter lowDc;
  float dc = 0.0f;
  for (int i = 0; i < 20000; ++i) dc = lowDc.process(1.0f, fn, 1.0f, 1.0f);
  EXPECT_NEAR(dc, 4.0f, 1e-4f);
  LowShelfFilter lowTop;
  EXPECT_NEAR(test::sineGain([&](float x) { return lowTop.process(x, fn, 1.0f, 1.0f); }, 15000.0, kRate),
              1.0f, 0.01f);

  const float highFn = 1000.0f / 22050.0f;
  HighShelfFilter highDc;
  for (int i = 0; i < 20000; ++i) dc = highDc.process(1.0f, highFn, 1.0f, 1.0f);
  EXPECT_NEAR(dc, 1.0f, 1e-4f);
  HighShelfFilter highTop;
  EXPECT_NEAR(test::sineGain([&](float x) { return highTop.process(x, highFn, 1.0f, 1.0f); }, 15000.0,
                             kRate),
              4.0f, 0.05f);
}

TEST(EqBand, GainAndShapeActAtOnceFrequencyAtTheNextUpdate) {
  for (int type = 0; type < 3; ++type) {
    AnyBand moved;
    AnyBand reference;
    test::Noise noise;
    float x = noise.next();
    moved.process(type, x, kCentreFn, 0.5f, 0.8f);
    reference.process(type, x, kCentreFn, 0.5f, 0.8f);
    // A new frequency (and for the bell a new q) waits for the update...
    for (int i = 1; i < 128; ++i) {
      x = noise.next();
      ASSERT_EQ(moved.process(type, x, 0.3f, type == 2 ? 0.9f : 0.5f, 0.8f),
                reference.process(type, x, kCentreFn, 0.5f, 0.8f))
          << "type " << type << " call " << i;
    }
    x = noise.next();
    EXPECT_NE(moved.process(type, x, 0.3f, 0.5f, 0.8f), reference.process(type, x, kCentreFn, 0.5f, 0.8f));
    // ...while a new gain is heard on the next sample.
    AnyBand a;
    AnyBand b;
    a.process(type, 0.3f, kCentreFn, 0.5f, 0.8f);
    b.process(type, 0.3f, kCentreFn, 0.5f, 0.8f);
    EXPECT_NE(a.process(type, 0.2f, kCentreFn, 0.5f, 0.8f), b.process(type, 0.2f, kCentreFn, 0.5f, 0.9f));
  }
  // A shelf's shape as well.
  LowShelfFilter a;
  LowShelfFilter b;
  a.process(0.3f, kCentreFn, 0.0f, 0.8f);
  b.process(0.3f, kCentreFn, 0.0f, 0.8f);
  EXPECT_NE(a.process(0.2f, kCentreFn, 0.0f, 0.8f), b.process(0.2f, kCentreFn, 1.0f, 0.8f));
}

// The top of the high band, 20 kHz, lies above half of 32 kHz.
TEST(EqBand, FrequencyAboveHalfTheRateStaysStable) {
  const float fn = 20000.0f / 16000.0f;
  for (int type = 0; type < 3; ++type) {
    AnyBand band;
    test::Noise noise;
    for (int i = 0; i < 50000; ++i) {
      const float y = band.process(type, noise.next(), fn, 1.0f, 1.0f);
      ASSERT_LT(std::fabs(y), 40.0f) << "type " << type << " at " << i;
    }
  }
}

TEST(EqBand, QBeyondItsRangeStaysStable) {
  BellFilter bell;
  test::Noise noise;
  for (int i = 0; i < 50000; ++i)
    ASSERT_TRUE(std::isfinite(bell.process(noise.next(), kCentreFn, 1.5f, 1.0f))) << i;
}

// A sample that is not finite clears a band's whole history, its band
// section's and its corner's: from the next sample on it sounds as a cleared
// band fed the same samples. In the stereo bands only the lane that met it
// starts afresh.
TEST(EqBand, ANonFiniteSampleClearsTheWholeHistory) {
  const float fn = 20.0f / 22050.0f;
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    for (int type = 0; type < 3; ++type) {
      AnyBand band, untouched;
      StereoLowShelfFilter lowShelf;
      StereoHighShelfFilter highShelf;
      StereoBellFilter bell;
      const auto stereo = [&](float& l, float& r) {
        if (type == 0) lowShelf.process(l, r, fn, 0.0f, 1.0f);
        if (type == 1) highShelf.process(l, r, fn, 0.0f, 1.0f);
        if (type == 2) bell.process(l, r, fn, 1.0f, 1.0f);
      };
      test::Noise noise(9);
      for (int i = 0; i < 3000; ++i) {
        const float x = noise.next();
        band.process(type, x, fn, type == 2 ? 1.0f : 0.0f, 1.0f);
        untouched.process(type, x, fn, type == 2 ? 1.0f : 0.0f, 1.0f);
        float l = x, r = x;
        stereo(l, r);
      }
      band.process(type, bad, fn, type == 2 ? 1.0f : 0.0f, 1.0f);
      untouched.process(type, 0.25f, fn, type == 2 ? 1.0f : 0.0f, 1.0f);
      float l = bad, r = 0.25f;
      stereo(l, r);
      AnyBand fresh;
      for (int i = 0; i < 2000; ++i) {
        const float x = noise.next();
        const float expected = fresh.process(type, x, fn, type == 2 ? 1.0f : 0.0f, 1.0f);
        ASSERT_EQ(band.process(type, x, fn, type == 2 ? 1.0f : 0.0f, 1.0f), expected)
            << "type " << type << ", " << bad << " at " << i;
        float left = x, right = x;
        stereo(left, right);
        ASSERT_EQ(left, expected) << "type " << type << ", " << bad << " at " << i;
        ASSERT_EQ(right, untouched.process(type, x, fn, type == 2 ? 1.0f : 0.0f, 1.0f))
            << "type " << type << ", " << bad << " at " << i;
      }
    }
  }
}

// Each lane of the stereo bands is its mono record, bit for bit: a low
// shelf, a bell and a high shelf in cascade (each sample rounded to single
// precision between them), through coefficient updates with moving
// frequencies, Q and shape (some beyond their ranges), gains that move on
// every frame, decays into the flush and bad samples.
TEST(StereoEqBand, EachLaneIsItsMonoRecordBitForBit) {
  StereoLowShelfFilter lowShelf;
  StereoBellFilter bell;
  StereoHighShelfFilter highShelf;
  AnyBand left, right;
  test::Noise noise(7);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto unit = [&] { return std::fabs(noise.next()); };
  float fn[3] = {};
  float shape[3] = {};
  for (int n = 0; n < 30000; ++n) {
    if (n % 50 == 0) {
      for (int b = 0; b < 3; ++b) {
        fn[b] = 0.001f + 1.2f * unit();
        shape[b] = 1.5f * unit();
      }
    }
    const float gain = n == 20000 ? nan : unit();
    float l = noise.next();
    float r = 0.5f * noise.next();
    if (n >= 5000 && n < 15000) l = r = 0.0f;  // long enough to reach the flush
    if (n == 22000) l = nan;
    if (n == 22001) r = std::numeric_limits<float>::infinity();
    if (n == 24000) l = 1e-30f;
    float expectedLeft = l;
    float expectedRight = r;
    for (int type : {0, 2, 1}) {
      expectedLeft = left.process(type, expectedLeft, fn[type], shape[type], gain);
      expectedRight = right.process(type, expectedRight, fn[type], shape[type], gain);
    }
    lowShelf.process(l, r, fn[0], shape[0], gain);
    bell.process(l, r, fn[2], shape[2], gain);
    highShelf.process(l, r, fn[1], shape[1], gain);
    ASSERT_EQ(std::bit_cast<uint32_t>(l), std::bit_cast<uint32_t>(expectedLeft)) << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(r), std::bit_cast<uint32_t>(expectedRight)) << n;
  }
}

}  // namespace
}  // namespace hv
