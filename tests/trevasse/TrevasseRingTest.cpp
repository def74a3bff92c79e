/*
 * Checks the ring modulator alone: each frame multiplies both channels by the sine of the carrier
 * phase, blends that with the dry input by the mix, then advances the phase by 2π·hz/sampleRate.
 * The tests read carrier.phase before a frame to predict it; restart() returns the phase to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/TextFormat.h"
#include "core/Formatters.h"
#include "effects/trevasse/Parameters.h"
#include "effects/trevasse/RingModulator.h"

namespace hv::trevasse {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Only the rate is set; the first test's expected sine starts at frame 0, so the default phase is
// its zero.
RingModulator modulatorAt(float sampleRate) {
  RingModulator ring;
  ring.sampleRate = sampleRate;
  return ring;
}

TEST(TrevasseRing, ConstantInputComesOutAsTheCarrier) {
  for (float rate : {22050.0f, 44100.0f, 96000.0f}) {
    RingModulator ring = modulatorAt(rate);
    for (int i = 0; i < 4000; ++i) {
      float left = 0.5f;
      float right = -1.0f;
      // carrierHz(1) is the top of the rate law, 2000 Hz, as the expected sine assumes.
      ring.process(left, right, carrierHz(1.0f), 1.0f);
      const double carrier = std::sin(kTwoPi * 2000.0 * i / rate);
      ASSERT_NEAR(left, 0.5 * carrier, 2e-3) << rate << " Hz, frame " << i;
      ASSERT_EQ(right, -2.0f * left) << rate << " Hz, frame " << i;
    }
  }
}

TEST(TrevasseRing, MixBlendsProductAndInputAndSilenceStaysSilent) {
  RingModulator ring = modulatorAt(44100.0f);
  for (int i = 0; i < 1000; ++i) {
    const float x = 0.25f + 0.001f * static_cast<float>(i);
    const float c = std::sin(ring.carrier.phase);
    float dryLeft = x;
    float dryRight = -x;
    // The dry probe runs on a copy so the ring's own phase advances once per loop.
    RingModulator copy = ring;
    copy.process(dryLeft, dryRight, 300.0f, 0.0f);
    EXPECT_EQ(dryLeft, x);
    EXPECT_EQ(dryRight, -x);
    float left = x;
    float right = 0.0f;
    ring.process(left, right, 300.0f, 0.25f);
    // Mix 0.25 keeps 0.75 of the input and adds 0.25 of the product, using the carrier from before
    // the frame.
    ASSERT_NEAR(left, 0.75f * x + 0.25f * c * x, 1e-6f) << i;
    ASSERT_EQ(right, 0.0f) << i;
  }
}

TEST(TrevasseRing, RestartsAtPhaseZeroWhereTheCarrierIsZero) {
  RingModulator ring = modulatorAt(48000.0f);
  for (int i = 0; i < 123; ++i) {
    float left = 1.0f;
    float right = 1.0f;
    ring.process(left, right, 501.5f, 1.0f);
  }
  ring.restart();
  float left = 1.0f;
  float right = 1.0f;
  ring.process(left, right, 501.5f, 1.0f);
  EXPECT_EQ(left, 0.0f);
  EXPECT_EQ(right, 0.0f);
}

// A change of rate changes the step at once and leaves the phase where it was.
TEST(TrevasseRing, RateChangesKeepThePhase) {
  RingModulator ring = modulatorAt(44100.0f);
  float left = 1.0f;
  float right = 1.0f;
  for (int i = 0; i < 10; ++i) ring.process(left, right, 2.0f, 1.0f);
  const float phase = ring.carrier.phase;
  left = 1.0f;
  ring.process(left, right, 2000.0f, 1.0f);
  // The frame still uses the old phase; only the step grows, by 2π × 2000 / 44100 ≈ 0.285.
  EXPECT_NEAR(left, std::sin(phase), 1e-6f);
  EXPECT_NEAR(ring.carrier.phase, phase + 2000.0f / 44100.0f * 6.2831855f, 1e-5f);
}

TEST(TrevasseRing, NonFiniteInputSpoilsOnlyItsOwnFrame) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    RingModulator ring = modulatorAt(44100.0f);
    RingModulator clean = ring;
    for (int i = 0; i < 100; ++i) {
      float left = i == 50 ? bad : 0.5f;
      float right = 0.5f;
      float cleanLeft = 0.5f;
      float cleanRight = 0.5f;
      ring.process(left, right, 700.0f, 0.8f);
      clean.process(cleanLeft, cleanRight, 700.0f, 0.8f);
      if (i != 50) {
        // Only the bad frame's left is left unchecked; all other outputs must match the clean run
        // exactly, so the phase never takes the bad value.
        ASSERT_EQ(left, cleanLeft) << i;
      }
      ASSERT_EQ(right, cleanRight) << i;
    }
  }
}

}  // namespace
}  // namespace hv::trevasse
