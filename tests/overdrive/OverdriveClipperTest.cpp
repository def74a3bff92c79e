#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/TextFormat.h"
#include "dsp/FilterWarp.h"
#include "dsp/LowPassFilter.h"
#include "dsp/SectionMath.h"
#include "core/Formatters.h"
#include "effects/overdrive/Parameters.h"
#include "effects/overdrive/OversampledClipper.h"

namespace hv::overdrive {
namespace {

constexpr double kPi = 3.141592653589793;

OversampledClipper clipperAt(float sampleRate) {
  OversampledClipper clipper;
  clipper.setSampleRate(sampleRate);
  return clipper;
}

// Peak of the left output for a sine of `hz` and `amplitude` on both
// channels, after the sections have settled.
float peakOutput(OversampledClipper& clipper, double hz, double sampleRate, float amplitude,
                 float drive, float level) {
  const int settle = static_cast<int>(sampleRate / 10.0);
  const int measure = static_cast<int>(sampleRate / 5.0);
  float peak = 0.0f;
  for (int i = 0; i < settle + measure; ++i) {
    float left = amplitude * static_cast<float>(std::sin(2.0 * kPi * hz * i / sampleRate));
    float right = left;
    clipper.process(left, right, drive, level);
    if (i >= settle) peak = std::max(peak, std::fabs(left));
  }
  return peak;
}

TEST(OverdriveLaws, ClipCurveAndLaws) {
  const std::pair<float, float> curve[] = {{0.0f, 0.0f},   {0.25f, 0.4375f}, {0.5f, 0.75f},
                                           {-0.5f, -0.75f}, {1.0f, 1.0f},    {1.0001f, 1.0f},
                                           {-1.0f, -1.0f},  {7.0f, 1.0f},    {-7.0f, -1.0f}};
  for (const auto& [x, y] : curve) EXPECT_EQ(softClip(x), y) << x;
  EXPECT_EQ(driveGain(0.0f), 5.0f);
  EXPECT_EQ(driveGain(1.0f), 50.0f);
  EXPECT_EQ(outputLevel(0.5f), 0.25f);
}

// Zero stuffing divides by 8 and the curve's slope at 0 is 2: the small-signal
// gain is about drive * level / 4 at every rate. About: taking every eighth
// sub-sample folds the images near the rate, which the sections damp only
// partly at low rates, back onto the signal (0.8 % at 32 kHz).
TEST(OverdriveClipper, SmallSignalGainIsAQuarterOfDriveTimesLevel) {
  for (float rate : {22050.0f, 32000.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
    for (float driveValue : {0.0f, 1.0f}) {
      OversampledClipper clipper = clipperAt(rate);
      const float drive = driveGain(driveValue);
      const float gain = peakOutput(clipper, 100.0, rate, 1e-4f, drive, outputLevel(1.0f)) / 1e-4f;
      EXPECT_NEAR(gain, drive / 4.0f, drive / 4.0f * 0.02f) << rate << " Hz, drive " << driveValue;
    }
  }
}

// Four Butterworth sections at 17 kHz of the eightfold rate, in the small
// signal's linear range.
TEST(OverdriveClipper, HighFrequenciesFollowTheFourSections) {
  const double rate = 44100.0;
  const double eightfold = rate * 8.0;
  OversampledClipper reference = clipperAt(44100.0f);
  const float low = peakOutput(reference, 100.0, rate, 1e-4f, 5.0f, 1.0f);
  for (double hz : {1000.0, 5000.0, 10000.0}) {
    OversampledClipper clipper = clipperAt(44100.0f);
    const float high = peakOutput(clipper, hz, rate, 1e-4f, 5.0f, 1.0f);
    const double omega = std::tan(kPi * hz / eightfold) / std::tan(kPi * 17000.0 / eightfold);
    const double expectedDb = 4.0 * -10.0 * std::log10(1.0 + std::pow(omega, 4.0));
    EXPECT_NEAR(20.0 * std::log10(high / low), expectedDb, 0.05) << hz << " Hz";
  }
}

// A driven sine settles on a plateau at the level. A full-scale sine turns
// into a trapezoid with smooth edges; a huge one into a square wave, whose
// edges the sections ring at, overshooting by about 9 %.
TEST(OverdriveClipper, LargeInputsSettleOnAPlateauAtTheLevel) {
  const std::pair<float, float> rows[] = {{1.0f, 1.0f}, {1000.0f, 1.05f}};
  for (const auto& [amplitude, lowestPeak] : rows) {
    for (float level : {1.0f, 0.25f}) {
      OversampledClipper clipper = clipperAt(44100.0f);
      const int frames = 44100;
      int onPlateau = 0;
      float peak = 0.0f;
      for (int i = 0; i < frames; ++i) {
        float left = amplitude * static_cast<float>(std::sin(2.0 * kPi * 100.0 * i / 44100.0));
        float right = -left;
        clipper.process(left, right, driveGain(1.0f), level);
        ASSERT_EQ(left, -right) << i;
        peak = std::max(peak, std::fabs(left));
        if (std::fabs(std::fabs(left) - level) < 0.01f * level) ++onPlateau;
      }
      EXPECT_GE(peak, lowestPeak * level) << amplitude << ", level " << level;
      EXPECT_LT(peak, 1.12f * level) << amplitude << ", level " << level;
      EXPECT_GT(onPlateau, frames / 2) << amplitude << ", level " << level;
    }
  }
}

TEST(OverdriveClipper, StaysFiniteAndBoundedWithTheCutOffNearTheTopOfLowRates) {
  for (float rate : {22050.0f, 32000.0f}) {
    OversampledClipper clipper = clipperAt(rate);
    uint32_t state = 1;
    float peak = 0.0f;
    for (int i = 0; i < 50000; ++i) {
      state = state * 1664525u + 1013904223u;
      float left = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
      float right = i % 2 == 0 ? 1.0f : -1.0f;  // the rate's own top
      clipper.process(left, right, driveGain(1.0f), 1.0f);
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << i;
      peak = std::max({peak, std::fabs(left), std::fabs(right)});
    }
    EXPECT_LT(peak, 1.3f) << rate;
  }
}

// Before any sample-rate call the sections already have the 44.1 kHz
// cut-off, so a host that processes first gets the same output.
TEST(OverdriveClipper, IsSetForFortyFourPointOneKilohertzAtConstruction) {
  OversampledClipper fresh;
  OversampledClipper set = clipperAt(44100.0f);
  EXPECT_EQ(fresh.warp, lowPassWarp(34000.0f / (44100.0f * 8.0f)));
  EXPECT_EQ(fresh.damping, 1.4142135f);
  for (int i = 0; i < 2000; ++i) {
    float a = std::sin(static_cast<float>(i) * 0.05f);
    float b = -a;
    float c = a;
    float d = b;
    fresh.process(a, b, 20.0f, 0.8f);
    set.process(c, d, 20.0f, 0.8f);
    ASSERT_EQ(a, c) << i;
    ASSERT_EQ(b, d) << i;
  }
}

// One NaN or infinite sample gives at most one non-finite output; the
// sections flush it, the channel returns to what a clean run gives, and the
// other channel never notices.
TEST(OverdriveClipper, RecoversFromNonFiniteSamples) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 1e38f};
  for (float badSample : bad) {
    OversampledClipper hit = clipperAt(48000.0f);
    OversampledClipper clean = clipperAt(48000.0f);
    for (int i = 0; i < 3000; ++i) {
      const float x = 0.3f * static_cast<float>(std::sin(2.0 * kPi * 440.0 * i / 48000.0));
      float left = i == 1000 ? badSample : x;
      float right = -x;
      float cleanLeft = x;
      float cleanRight = -x;
      hit.process(left, right, driveGain(0.5f), 1.0f);
      clean.process(cleanLeft, cleanRight, driveGain(0.5f), 1.0f);
      ASSERT_EQ(right, cleanRight) << i;
      if (i > 1000) {
        ASSERT_TRUE(std::isfinite(left)) << badSample << " at " << i;
      }
      if (i > 1100) {
        ASSERT_NEAR(left, cleanLeft, 1e-6f) << badSample << " at " << i;
      }
    }
  }
}

// A NaN clears the whole history of every section of its channel: from the
// next frame on the channel sounds as a fresh clipper's. (An infinity meets
// the curve as full scale, a sample the later sections rightly keep.)
TEST(OverdriveClipper, ANaNClearsEverySectionWhole) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
    OversampledClipper hit = clipperAt(48000.0f);
    OversampledClipper fresh = clipperAt(48000.0f);
    const auto input = [](int i) { return 0.3f * static_cast<float>(std::sin(2.0 * kPi * 440.0 * i / 48000.0)); };
    for (int i = 0; i <= 1000; ++i) {
      float left = i == 1000 ? bad : input(i);
      float right = -input(i);
      hit.process(left, right, driveGain(0.5f), 1.0f);
    }
    for (int i = 1001; i < 2000; ++i) {
      float left = input(i), right = -input(i);
      float freshLeft = input(i), freshRight = 0.0f;
      hit.process(left, right, driveGain(0.5f), 1.0f);
      fresh.process(freshLeft, freshRight, driveGain(0.5f), 1.0f);
      ASSERT_EQ(left, freshLeft) << bad << " at " << i;
    }
  }
}

// A new rate reaches every section's coefficients within 16 frames (each
// section runs eight times a frame, updating every 128 calls); the states
// are kept.
TEST(OverdriveClipper, SampleRateChangeMovesTheCutOffAndKeepsTheStates) {
  OversampledClipper clipper = clipperAt(44100.0f);
  for (int i = 0; i < 37; ++i) {
    float left = 0.5f;
    float right = -0.5f;
    clipper.process(left, right, 10.0f, 1.0f);
  }
  const double stateBefore = clipper.stages[3].y1[0];  // section 6
  clipper.setSampleRate(96000.0f);
  EXPECT_EQ(clipper.stages[3].y1[0], stateBefore);
  EXPECT_NE(stateBefore, 0.0);
  const SectionCoefficients expected =
      lowPassCoefficients(lowPassWarp(34000.0f / (96000.0f * 8.0f)), 1.4142135f);
  for (int i = 0; i < 16; ++i) {
    float left = 0.5f;
    float right = -0.5f;
    clipper.process(left, right, 10.0f, 1.0f);
  }
  EXPECT_EQ(clipper.coefficients.b0, expected.b0);
  EXPECT_EQ(clipper.coefficients.a1, expected.a1);
}

// The eight sections one after the other, each on its own, as the design
// describes them: the stereo pipeline must give the same samples.
struct SectionByStep {
  LowPassFilter sections[8];

  void setSampleRate(float rate) {
    for (LowPassFilter& section : sections) {
      section.warp = lowPassWarp(34000.0f / (rate * 8.0f));
      section.damping = 1.4142135f;
    }
  }
  void process(float& left, float& right, float drive, float level) {
    float firstLeft = 0.0f;
    float firstRight = 0.0f;
    for (int i = 0; i < 8; ++i) {
      float a = i == 0 ? left : 0.0f;
      float b = i == 0 ? right : 0.0f;
      a = sections[0].process(a);
      b = sections[1].process(b);
      a = sections[2].process(a);
      b = sections[3].process(b);
      a = (drive * a > 1.0f ? 1.0f : drive * a < -1.0f ? -1.0f : (2.0f - std::fabs(drive * a)) * (drive * a)) * level;
      b = (drive * b > 1.0f ? 1.0f : drive * b < -1.0f ? -1.0f : (2.0f - std::fabs(drive * b)) * (drive * b)) * level;
      a = sections[4].process(a);
      b = sections[5].process(b);
      a = sections[6].process(a);
      b = sections[7].process(b);
      if (i == 0) {
        firstLeft = a;
        firstRight = b;
      }
    }
    left = firstLeft;
    right = firstRight;
  }
};

TEST(OverdriveClipper, EqualsTheSectionsRunOneByOne) {
  OversampledClipper clipper = clipperAt(48000.0f);
  SectionByStep reference;
  reference.setSampleRate(48000.0f);
  uint32_t seed = 12345u;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(seed)) * 4.656613e-10f;
  };
  for (int i = 0; i < 20000; ++i) {
    if (i == 7001) {
      clipper.setSampleRate(22050.0f);
      reference.setSampleRate(22050.0f);
    }
    const float drive = 5.0f + 45.0f * static_cast<float>(i % 1000) / 1000.0f;
    float left = next() * (i % 3000 < 1500 ? 2.0f : 1e-3f);
    float right = next();
    if (i == 12000) left = std::numeric_limits<float>::quiet_NaN();
    if (i == 15000) right = -std::numeric_limits<float>::infinity();
    if (i == 16000) left = 1e-30f;
    float refLeft = left;
    float refRight = right;
    clipper.process(left, right, drive, 0.7f);
    reference.process(refLeft, refRight, drive, 0.7f);
    if (std::isnan(refLeft)) {
      ASSERT_TRUE(std::isnan(left)) << i;
    } else {
      ASSERT_EQ(left, refLeft) << i;
    }
    if (std::isnan(refRight)) {
      ASSERT_TRUE(std::isnan(right)) << i;
    } else {
      ASSERT_EQ(right, refRight) << i;
    }
  }
}

}  // namespace
}  // namespace hv::overdrive
