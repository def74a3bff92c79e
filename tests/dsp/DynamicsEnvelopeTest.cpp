#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "dsp/CompressorEnvelope.h"
#include "dsp/GateEnvelope.h"
#include "Signals.h"

namespace hv {
namespace {

// Runs one gate step on a unit pair and returns the gain applied.
float gateGain(GateEnvelope& gate, float threshold, float floorGain, float level) {
  float left = 1.0f;
  float right = -1.0f;
  gate.process(left, right, threshold, floorGain, level);
  EXPECT_EQ(right, -left);
  return left;
}

TEST(GateEnvelope, StartsClosedAndOpensAtOnceWithoutAttack) {
  GateEnvelope gate;
  EXPECT_EQ(gateGain(gate, 0.1f, 0.0f, 0.05f), 0.0f);
  EXPECT_EQ(gateGain(gate, 0.1f, 0.0f, 0.5f), 1.0f);
}

TEST(GateEnvelope, LevelEqualToThresholdCountsAsBelow) {
  GateEnvelope gate;
  gateGain(gate, 0.1f, 0.0f, 0.5f);  // open at once (coefficients 0)
  EXPECT_EQ(gateGain(gate, 0.1f, 0.0f, 0.1f), 0.0f);
}

// An opening envelope stalls just below 1.0 in single precision.
TEST(GateEnvelope, OpeningGlideStallsJustBelowOne) {
  GateEnvelope gate;
  gate.attackCoef = envelopeCoefficient(1.0f, 44100.0f);
  float gain = 0.0f;
  for (int i = 0; i < 44100; ++i) gain = gateGain(gate, 0.1f, 0.0f, 0.5f);
  EXPECT_LE(gain, 1.0f);
  EXPECT_GT(gain, 0.99999f);
}

TEST(GateEnvelope, HoldsFromTheLastRisingStepThenReleasesTowardTheFloor) {
  GateEnvelope gate;
  gate.attackCoef = 0.5f;
  gate.holdSamples = 441.0f;
  gate.releaseCoef = 0.99f;
  for (int i = 0; i < 5; ++i) gateGain(gate, 0.1f, 0.2f, 0.5f);  // still rising
  const float held = gate.env;
  ASSERT_LT(held, 1.0f);
  for (int i = 0; i < 441; ++i) ASSERT_EQ(gateGain(gate, 0.1f, 0.2f, 0.0f), held - kEnvelopeOffset) << i;
  float distance = held - 0.2f;
  for (int i = 0; i < 100; ++i) {
    gateGain(gate, 0.1f, 0.2f, 0.0f);
    const float next = gate.env - 0.2f;
    ASSERT_NEAR(next, distance * 0.99f, 1e-6f) << i;
    distance = next;
  }
}

// Once env has reached exactly 1.0 the steps stop rising, so the hold runs
// out during a long note and the gate releases as soon as the level falls.
TEST(GateEnvelope, HoldRunsOutDuringALongNote) {
  GateEnvelope gate;
  gate.holdSamples = 100.0f;
  gate.releaseCoef = 0.5f;
  for (int i = 0; i < 500; ++i) gateGain(gate, 0.1f, 0.0f, 0.5f);
  EXPECT_EQ(gate.env, 1.0f);
  EXPECT_NEAR(gateGain(gate, 0.1f, 0.0f, 0.0f), 0.5f, 1e-6f);
}

TEST(CompressorEnvelope, SlopeOneNeverChangesTheGain) {
  CompressorEnvelope comp;
  for (float level : {0.0f, 0.01f, 1.0f, 30.0f}) {
    float a = 0.5f;
    float b = 0.25f;
    EXPECT_EQ(comp.process(a, b, -40.0f, 1.0f, level), 1.0f) << level;
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.25f);
  }
}

TEST(CompressorEnvelope, TwentyDecibelsOverAtFourToOne) {
  CompressorEnvelope comp;
  float a = 1.0f;
  float b = 1.0f;
  const float gain = comp.process(a, b, -20.0f, 0.25f, 1.0f);
  EXPECT_NEAR(gain, std::pow(10.0f, -15.0f / 20.0f), 1e-5f);
  EXPECT_EQ(a, gain);
  EXPECT_EQ(b, gain);
}

TEST(CompressorEnvelope, SilenceIsUnityGain) {
  CompressorEnvelope comp;
  float a = 0.0f;
  float b = 0.0f;
  EXPECT_EQ(comp.process(a, b, -60.0f, 0.1f, 0.0f), 1.0f);
}

// The envelope's rule written out plainly: a logarithm and an exponential on
// every step.
struct PlainCompressor : DynamicsEnvelope {
  float process(float& a, float& b, float thresholdDb, float slope, float level) {
    float over = std::log(level + kEnvelopeOffset) * 8.685889f - thresholdDb;
    if (over < 0.0f) over = 0.0f;
    step(over + kEnvelopeOffset);
    const float gain = std::exp((env - kEnvelopeOffset) * (slope - 1.0f) * 0.115129255f);
    a = a * gain;
    b = b * gain;
    return gain;
  }
};

// The envelope skips the logarithm below a quiet level and the exponential
// at rest; every step must still equal the plain rule's, bit for bit, also
// for levels a step of the last bit either side of each threshold and for
// thresholds that move on every step.
TEST(CompressorEnvelope, StepsExactlyAsThePlainRule) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> levels = {0.0f, -0.0f, 1e-30f, 1e-25f, -0.5f, nan, inf, 2.0f, 1e6f};
  test::Noise noise(7);
  for (float thresholdDb : {-40.0f, -20.5f, -6.0f, -0.001f, 0.0f, 3.0f}) {
    test::appendNeighbours(levels, std::pow(10.0f, thresholdDb / 20.0f), 200);
  }
  for (int k = 0; k < 2000; ++k) levels.push_back(std::fabs(noise.next()) * (k % 3 == 0 ? 0.01f : 1.0f));

  for (float slope : {1.0f, 0.25f}) {
    CompressorEnvelope fast;
    PlainCompressor plain;
    for (DynamicsEnvelope* envelope : {static_cast<DynamicsEnvelope*>(&fast), static_cast<DynamicsEnvelope*>(&plain)}) {
      envelope->attackCoef = envelopeCoefficient(1.0f, 48000.0f);
      envelope->releaseCoef = envelopeCoefficient(20.0f, 48000.0f);
    }
    // The last threshold is a NaN with every bit set: the bits the envelope
    // keeps before it has seen a threshold.
    const float allBitsNan = std::bit_cast<float>(0xffffffffu);
    for (const float thresholdDb : {-40.0f, -20.5f, -6.0f, -0.001f, 0.0f, 3.0f, nan, allBitsNan}) {
      for (size_t n = 0; n < levels.size(); ++n) {
        // Every other pass glides the threshold a little on each step.
        const float threshold = n % 2 == 0 ? thresholdDb : thresholdDb - 0.001f * static_cast<float>(n % 7);
        float fastA = 0.5f, fastB = -0.25f, plainA = 0.5f, plainB = -0.25f;
        const float fastGain = fast.process(fastA, fastB, threshold, slope, levels[n]);
        const float plainGain = plain.process(plainA, plainB, threshold, slope, levels[n]);
        ASSERT_EQ(std::bit_cast<uint32_t>(fastGain), std::bit_cast<uint32_t>(plainGain))
            << "level " << levels[n] << " threshold " << threshold;
        ASSERT_EQ(std::bit_cast<uint32_t>(fast.env), std::bit_cast<uint32_t>(plain.env));
        ASSERT_EQ(std::bit_cast<uint32_t>(fastA), std::bit_cast<uint32_t>(plainA));
        ASSERT_EQ(std::bit_cast<uint32_t>(fastB), std::bit_cast<uint32_t>(plainB));
      }
    }
  }
}

// The steps a run at a time (logarithms first, each taken for a threshold
// that the steps may then leave) equal the plain rule's too: runs at a
// fixed threshold, runs whose threshold glides from the one the logs were
// taken for, and runs where the logs were taken for another threshold.
TEST(CompressorEnvelope, RunsStepExactlyAsThePlainRule) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> levels = {0.0f, 1e-30f, -0.5f, nan, 2.0f};
  test::Noise noise(9);
  for (float thresholdDb : {-30.0f, -12.0f}) {
    test::appendNeighbours(levels, std::pow(10.0f, thresholdDb / 20.0f), 100);
  }
  for (int k = 0; k < 3000; ++k) levels.push_back(std::fabs(noise.next()) * (k % 3 == 0 ? 0.05f : 0.5f));

  constexpr int kRun = 64;
  for (int pattern = 0; pattern < 3; ++pattern) {
    CompressorEnvelope fast;
    PlainCompressor plain;
    for (DynamicsEnvelope* envelope : {static_cast<DynamicsEnvelope*>(&fast), static_cast<DynamicsEnvelope*>(&plain)}) {
      envelope->attackCoef = envelopeCoefficient(1.0f, 48000.0f);
      envelope->releaseCoef = envelopeCoefficient(20.0f, 48000.0f);
    }
    for (size_t start = 0; start < levels.size(); start += kRun) {
      const int count = static_cast<int>(std::min<size_t>(kRun, levels.size() - start));
      const float runThreshold = (start / kRun) % 2 == 0 ? -30.0f : -12.0f;
      const float logsThreshold = pattern == 2 ? -runThreshold - 42.0f : runThreshold;
      float logs[kRun];
      fast.takeLogs(&levels[start], logs, count, logsThreshold);
      for (int i = 0; i < count; ++i) {
        const float level = levels[start + static_cast<size_t>(i)];
        const float threshold = pattern == 1 ? runThreshold - 0.01f * static_cast<float>(i) : runThreshold;
        const float gain =
            CompressorEnvelope::gainOf(fast.exponentAfter(fast.overshootFromLog(level, logs[i], threshold), 0.25f));
        float a = 0.5f, b = -0.25f;
        const float plainGain = plain.process(a, b, threshold, 0.25f, level);
        ASSERT_EQ(std::bit_cast<uint32_t>(gain), std::bit_cast<uint32_t>(plainGain))
            << "pattern " << pattern << " level " << level << " threshold " << threshold;
        ASSERT_EQ(std::bit_cast<uint32_t>(fast.env), std::bit_cast<uint32_t>(plain.env));
      }
    }
  }
}

TEST(CompressorEnvelope, RecoversFromNonFiniteLevels) {
  CompressorEnvelope comp;
  comp.attackCoef = envelopeCoefficient(10.0f, 44100.0f);
  comp.releaseCoef = envelopeCoefficient(100.0f, 44100.0f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    float a = 0.0f;
    float b = 0.0f;
    comp.process(a, b, -20.0f, 0.5f, bad);
    float gain = 0.0f;
    for (int i = 0; i < 100000; ++i) {
      a = b = 0.1f;
      gain = comp.process(a, b, -20.0f, 0.5f, 0.1f);
    }
    EXPECT_NEAR(gain, 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace hv
