#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "effects/phaser/AllPassChain.h"
#include "effects/phaser/Parameters.h"
#include "effects/phaser/StereoChains.h"
#include "tests/dsp/Signals.h"

namespace hv::phaser {
namespace {

constexpr HostTempo k120In4{120.0f, 4};

// A chain whose break frequency stands still at w.
AllPassChain fixedChain(float sampleRate, int32_t stages, float w, float loopGain, float depth) {
  AllPassChain chain;
  chain.reset(sampleRate);
  chain.rangeFactor = 20.0f;
  chain.rate = 0.0f;
  chain.stages = stages;
  chain.updateSweep();
  chain.sweep = w;
  chain.feedback = loopGain;
  chain.depth = depth;
  return chain;
}

// Gain at hz from the output's correlation with the input sine.
double measuredGain(AllPassChain& chain, double hz, double sampleRate) {
  const int settle = 40000;
  const int measure = 44100;
  std::complex<double> sum = 0.0;
  for (int n = 0; n < settle + measure; ++n) {
    const double phase = 2.0 * test::kPi * hz * n / sampleRate;
    const float y = chain.process(static_cast<float>(std::sin(phase)));
    if (n >= settle) sum += static_cast<double>(y) * std::polar(1.0, -phase);
  }
  return 2.0 * std::abs(sum) / measure;
}

// y = (1 - d) x + d A / (1 - g z^-1 A), A = ((a - z^-1) / (1 - a z^-1))^N.
double expectedGain(int32_t stages, double w, double loopGain, double depth, double hz, double sampleRate) {
  const double a = (1.0 - w) / (1.0 + w);
  const std::complex<double> zInv = std::polar(1.0, -2.0 * test::kPi * hz / sampleRate);
  const std::complex<double> allPass = std::pow((a - zInv) / (1.0 - a * zInv), stages);
  return std::abs((1.0 - depth) + depth * allPass / (1.0 - loopGain * zInv * allPass));
}

TEST(AllPassChain, ResponseMatchesTheStagesAndTheLoop) {
  const struct {
    int32_t stages;
    float w;
    float loopGain;
    float depth;
  } cases[] = {{4, 0.1f, 0.0f, 0.5f},   {12, 0.05f, 0.0f, 1.0f}, {6, 0.08f, 0.0f, 0.3f},
               {4, 0.1f, 0.475f, 0.5f}, {2, 0.2f, 0.95f, 1.0f},  {8, 0.12f, 0.95f, 0.5f}};
  for (const auto& c : cases) {
    for (double hz : {150.0, 900.0, 2500.0, 7000.0}) {
      AllPassChain chain = fixedChain(44100.0f, c.stages, c.w, c.loopGain, c.depth);
      const double expected = expectedGain(c.stages, c.w, c.loopGain, c.depth, hz, 44100.0);
      EXPECT_NEAR(measuredGain(chain, hz, 44100.0), expected, 2e-3 + expected * 2e-3)
          << c.stages << " stages, w " << c.w << ", loop " << c.loopGain << ", depth " << c.depth << ", " << hz
          << " Hz";
    }
  }
}

// Depth 1 with no feedback is the all-pass chain alone: flat, only phase.
TEST(AllPassChain, DepthOneWithoutFeedbackIsFlat) {
  for (double hz : {60.0, 440.0, 3000.0, 15000.0}) {
    AllPassChain chain = fixedChain(44100.0f, 10, 0.03f, 0.0f, 1.0f);
    EXPECT_NEAR(measuredGain(chain, hz, 44100.0), 1.0, 2e-3) << hz;
  }
}

struct Turns {
  std::vector<int> bottoms;
  float lowest = 1.0f;
  float highest = 0.0f;
};

// Runs the stereo chains in blocks as the effect does and records where each
// side's sweep turns at the bottom.
void runSweeps(StereoChains& chains, const SweepSettings& settings, int frames, Turns& left, Turns& right) {
  const int block = 512;
  for (int n = 0; n < frames; ++n) {
    if (n % block == 0) chains.beginBlock(settings);
    const bool leftWasDescending = chains.left.descending;
    const bool rightWasDescending = chains.right.descending;
    float l = 0.1f;
    float r = 0.1f;
    chains.process(l, r, 0.5f, 0.5f);
    for (auto [chain, turns, was] :
         {std::tuple{&chains.left, &left, leftWasDescending}, std::tuple{&chains.right, &right, rightWasDescending}}) {
      if (was && !chain->descending) turns->bottoms.push_back(n);
      turns->lowest = std::fmin(turns->lowest, chain->sweep);
      turns->highest = std::fmax(turns->highest, chain->sweep);
    }
  }
}

// Range 0 sweeps 100..200 Hz, range 1 100..2000 Hz.
TEST(StereoChains, SweepSpansTheRange) {
  const float sampleRate = 44100.0f;
  for (auto [range, topHz] : {std::pair{0.0f, 200.0}, std::pair{1.0f, 2000.0}}) {
    StereoChains chains;
    chains.reset(sampleRate);
    const SweepSettings settings{2.0f, 2.0f, 4, rangeFactor(range)};
    Turns left;
    Turns right;
    runSweeps(chains, settings, 44100, left, right);
    const double toHz = sampleRate / test::kPi;
    EXPECT_NEAR(right.lowest * toHz, 100.0, 0.1) << range;
    EXPECT_NEAR(right.highest * toHz, topHz, topHz * 1e-3) << range;
  }
}

TEST(StereoChains, RestartBeginsBothSweepsAtTheBottom) {
  StereoChains chains;
  chains.reset(48000.0f);
  Turns left;
  Turns right;
  runSweeps(chains, {3.0f, 3.3f, 6, 20.0f}, 40000, left, right);
  ASSERT_GT(chains.right.sweep, chains.right.lowerBound * 2.0f);
  const bool leftDirection = chains.left.descending;
  chains.restartSweeps();
  EXPECT_EQ(chains.left.sweep, chains.left.lowerBound);
  EXPECT_EQ(chains.right.sweep, chains.right.lowerBound);
  EXPECT_EQ(chains.left.descending, leftDirection);
  EXPECT_NEAR(chains.right.lowerBound * 48000.0 / test::kPi, 100.0, 1e-3);
  // Whatever their direction, both turn upwards at once.
  runSweeps(chains, {3.0f, 3.3f, 6, 20.0f}, 100, left, right);
  EXPECT_FALSE(chains.left.descending);
  EXPECT_FALSE(chains.right.descending);
  EXPECT_GT(chains.right.sweep, chains.right.lowerBound);
}

// Feedback at its top is a loop gain of 0.95; with the sweep running at its
// fastest and widest, the output stays finite and bounded at low rates too.
TEST(StereoChains, StrongestSettingsStayBounded) {
  for (float sampleRate : {22050.0f, 32000.0f, 192000.0f}) {
    StereoChains chains;
    chains.reset(sampleRate);
    const SweepSettings settings{sweepRateHz(kLeftRateScale, false, k120In4), sweepRateHz(1.0f, false, k120In4),
                                 stageCount(1.0f), rangeFactor(1.0f)};
    test::Noise noise;
    float peak = 0.0f;
    for (int n = 0; n < static_cast<int>(sampleRate) * 2; ++n) {
      if (n % 256 == 0) chains.beginBlock(settings);
      float l = noise.next();
      float r = noise.next();
      chains.process(l, r, 1.0f, 1.0f);
      ASSERT_TRUE(std::isfinite(l) && std::isfinite(r)) << sampleRate << " " << n;
      peak = std::fmax(peak, std::fmax(std::fabs(l), std::fabs(r)));
    }
    EXPECT_EQ(chains.left.feedback, 0.95f);
    EXPECT_LT(peak, 60.0f) << sampleRate;
  }
}

// A NaN host tempo or one far beyond music must not break the sweep, even
// with the strongest feedback.
TEST(StereoChains, AbsurdRatesKeepTheSweepFinite) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (float rate : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -3.0f}) {
    StereoChains chains;
    chains.reset(44100.0f);
    test::Noise noise;
    for (int n = 0; n < 3000; ++n) {
      if (n % 64 == 0) chains.beginBlock({rate, rate, 8, 20.0f});
      float l = noise.next();
      float r = noise.next();
      chains.process(l, r, 1.0f, 0.7f);
      ASSERT_TRUE(std::isfinite(l) && std::isfinite(r)) << rate << " " << n;
      ASSERT_GE(chains.right.sweep, chains.right.lowerBound / 20.0f) << rate;
      ASSERT_LE(chains.right.sweep, chains.right.upperBound * 20.0f) << rate;
    }
  }
}

TEST(AllPassChain, NonFiniteInputFlushesTheActiveStages) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}) {
    AllPassChain chain = fixedChain(44100.0f, 8, 0.05f, 0.95f, 0.5f);
    chain.rate = 2.0f;
    chain.updateSweep();
    test::Noise noise;
    for (int i = 0; i < 500; ++i) chain.process(noise.next());
    chain.process(bad);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(chain.stageIn[k], 0.0f) << k;
      EXPECT_EQ(chain.stageOut[k], 0.0f) << k;
    }
    EXPECT_EQ(chain.lastOut, 0.0f);
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(std::isfinite(chain.process(noise.next()))) << bad;
  }
}

// Lowered stages keep their state and take part again when the count rises.
TEST(AllPassChain, InactiveStagesKeepTheirState) {
  AllPassChain chain = fixedChain(44100.0f, 12, 0.05f, 0.0f, 0.5f);
  test::Noise noise;
  for (int i = 0; i < 100; ++i) chain.process(noise.next());
  const float kept = chain.stageOut[9];
  ASSERT_NE(kept, 0.0f);
  chain.stages = 4;
  for (int i = 0; i < 100; ++i) chain.process(noise.next());
  EXPECT_EQ(chain.stageOut[9], kept);
}

// A count written out of range plays as the nearest valid one.
TEST(AllPassChain, StageCountOutOfRangeIsHeld) {
  for (auto [written, held] : {std::pair{1000, 12}, std::pair{-7, 2}, std::pair{0, 2}}) {
    AllPassChain wild = fixedChain(44100.0f, written, 0.07f, 0.5f, 0.5f);
    AllPassChain valid = fixedChain(44100.0f, held, 0.07f, 0.5f, 0.5f);
    test::Noise noise;
    for (int i = 0; i < 2000; ++i) {
      const float x = noise.next();
      ASSERT_EQ(wild.process(x), valid.process(x)) << written;
    }
  }
}

// A shrinking range pulls the sweep inside the new bounds at the block start.
TEST(AllPassChain, UpdateHoldsTheSweepInsideTheBounds) {
  AllPassChain chain;
  chain.reset(44100.0f);
  chain.rangeFactor = 20.0f;
  chain.updateSweep();
  chain.sweep = chain.upperBound;
  chain.rangeFactor = 2.0f;
  chain.updateSweep();
  EXPECT_EQ(chain.sweep, chain.upperBound);
  EXPECT_NEAR(chain.upperBound * 44100.0 / test::kPi, 200.0, 1e-3);
}

}  // namespace
}  // namespace hv::phaser
