/*
 * Checks CutoffSweep::next, which gives the cut-off fraction for each frame from a waveform, an
 * LFO rate, a depth, the Cut value and the sample rate. The sweep helper turns stored parameter
 * values into those inputs through the Shape parameter's reading, LfoRate and depth. The tests
 * check where a sine starts and how often it repeats, the phase under negative depth, the square's
 * switch points, zero depth, restart, and the held top at low rates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/CutoffFraction.h"
#include "effects/zenthar/CutoffSweep.h"
#include "effects/zenthar/Parameters.h"

namespace hv::zenthar {
namespace {

constexpr float kRate = 48000.0f;

// The fractions of `frames` frames at the given stored values, 120 BPM in 4/4.
std::vector<float> sweep(CutoffSweep& s, float shape, float rate, bool sync, float depthValue,
                         float cut, int frames) {
  std::vector<float> fractions;
  // A default HostTempo is passed on every frame.
  for (int i = 0; i < frames; ++i)
    fractions.push_back(s.next(kLfoShapeWaveforms[kParameters[kShape].reading.position(shape, shape)],
                               LfoRate(rate, sync, HostTempo{}),
                               depth(depthValue), cut, kRate));
  return fractions;
}

TEST(ZentharSweep, FullDepthSineStartsAtTheTopAndRepeatsWithTheNoteValue) {
  // "1/4" at 120 BPM: 2 Hz, a period of 24000 frames at 48 kHz.
  CutoffSweep s;
  const std::vector<float> f = sweep(s, 0.0f, 0.6f, true, 1.0f, 1.0f, 48001);
  EXPECT_EQ(f[0], cutoffFraction(1.0f, kRate));
  // Halfway through the 24000-frame period the sine is at its bottom, 20 Hz / rate, the bottom of
  // the Cut law.
  EXPECT_NEAR(f[12000], 20.0f / kRate, 1e-6f);
  EXPECT_NEAR(f[24000], f[0], 1e-5f);
  // 48001 frames reach index 48000, exactly two periods.
  EXPECT_NEAR(f[48000], f[0], 1e-5f);
  // Frames 6000 and 18000 lie a quarter period either side of the trough, so they match within 0.2
  // %.
  EXPECT_NEAR(f[6000], f[18000], f[6000] * 2e-3f);
}

TEST(ZentharSweep, NegativeDepthRunsInTheOppositePhase) {
  CutoffSweep s;
  // A stored depth of 0 is depth −1, so the sweep starts at the bottom and reaches the top at half
  // a period.
  const std::vector<float> f = sweep(s, 0.0f, 0.6f, true, 0.0f, 1.0f, 12001);
  EXPECT_NEAR(f[0], 20.0f / kRate, 1e-6f);
  EXPECT_EQ(f[12000], cutoffFraction(1.0f, kRate));
}

TEST(ZentharSweep, SquareSwitchesHalfwayThroughItsPeriod) {
  // Free rate 5.008 Hz at 0.5: the square's top holds for half the period.
  CutoffSweep s;
  const std::vector<float> f = sweep(s, 0.5f, 0.5f, false, 1.0f, 0.5f, 20000);
  const float top = cutoffFraction(0.5f, kRate);
  const float bottom = cutoffFraction(0.0f, kRate);
  int changes = 0;
  // Worked count: 48000 / 5.008 ≈ 9585 frames per period. Switches fall near 4792, 9585, 14377 and
  // 19170, which gives 4 changes.
  for (size_t i = 1; i < f.size(); ++i) {
    ASSERT_TRUE(f[i] == top || f[i] == bottom) << i;
    if (f[i] != f[i - 1]) ++changes;
  }
  // 20000 frames are a little over two periods of 9585 frames.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(f[0], top);
}

TEST(ZentharSweep, NoDepthLeavesTheCutOffAloneAndRestartGoesBackToTheTop) {
  CutoffSweep s;
  // A stored depth of 0.5 is depth 0, so every frame gives the Cut law's own fraction.
  for (float fraction : sweep(s, 0.9f, 1.0f, false, 0.5f, 0.7f, 5000))
    ASSERT_EQ(fraction, cutoffFraction(0.7f, kRate));
  // These 777 frames move the phase off zero before the restart.
  sweep(s, 0.0f, 0.3f, false, 1.0f, 1.0f, 777);
  s.restart();
  EXPECT_EQ(sweep(s, 0.0f, 0.3f, false, 1.0f, 1.0f, 1)[0], cutoffFraction(1.0f, kRate));
}

TEST(ZentharSweep, TheTopIsHeldBelowHalfTheRateAtLowRates) {
  for (float rate : {22050.0f, 32000.0f}) {
    CutoffSweep s;
    for (int i = 0; i < 4000; ++i) {
      // next is called with raw values: cosine at 20 Hz, full depth, Cut 1.
      const float f = s.next(kLfoCosine, 20.0f, 1.0f, 1.0f, rate);
      ASSERT_LE(f, kMaxCutoffFraction) << rate;
      ASSERT_GT(f, 0.0f) << rate;
    }
  }
}

}  // namespace
}  // namespace hv::zenthar
