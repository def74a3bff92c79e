// The Chorus's swept line pair as a block: Delay 1 with Range 1 sweeps from
// no delay to the whole ring, and the output never exceeds the input.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/StereoModulatedDelay.h"
#include "effects/chorus/Parameters.h"
#include "tests/dsp/Signals.h"

namespace hv::chorus {
namespace {

StereoModulatedDelay chorusAt(float sampleRate) {
  StereoModulatedDelay pair(kMaxDelayMs);
  pair.allocate(sampleRate);
  return pair;
}

// Delay 1 and Range 1 sweep the delay from nothing (the output is the input)
// to the whole 100 ms ring.
TEST(Chorus, FullRangeSweepsFromZeroToTheWholeRing) {
  for (float sampleRate : {22050.0f, 32000.0f, 44100.0f, 192000.0f}) {
    StereoModulatedDelay shortest = chorusAt(sampleRate);
    shortest.left.lfo.phase = shortest.right.lfo.phase = 4.712389f;  // the sine's bottom
    test::Noise noise;
    for (int n = 0; n < 50; ++n) {
      const float x = noise.next();
      float l = x;
      float r = x;
      shortest.process(l, r, {delayMs(1.0f), 0.0f, 1.0f, 0.0f, 1.0f});
      ASSERT_NEAR(r, x, 1e-6f) << sampleRate << " " << n;
    }

    StereoModulatedDelay longest = chorusAt(sampleRate);
    longest.left.lfo.phase = longest.right.lfo.phase = 1.5707964f;  // the sine's top
    const int size = longest.right.size;
    EXPECT_EQ(size, static_cast<int>(0.1f * sampleRate)) << sampleRate;
    float echo = 0.0f;
    for (int n = 0; n <= size; ++n) {
      float l = n == 0 ? 1.0f : 0.0f;
      float r = l;
      longest.process(l, r, {delayMs(1.0f), 0.0f, 1.0f, 0.0f, 1.0f});
      if (n == 0) {
        EXPECT_EQ(r, 0.5f) << sampleRate;
      } else if (n < size - 1) {
        ASSERT_EQ(r, 0.0f) << sampleRate << " " << n;
      } else {
        echo += r;
      }
    }
    EXPECT_NEAR(echo, 0.5f, 1e-4f) << sampleRate;
  }
}

// Without feedback the output never exceeds the input's peak, whatever the
// sweep does at the lowest rates.
TEST(Chorus, StrongestSettingsStayWithinTheInput) {
  for (float sampleRate : {22050.0f, 32000.0f}) {
    StereoModulatedDelay pair = chorusAt(sampleRate);
    const SweptDelayFrame frame{delayMs(1.0f), LfoRate(1.0f, false, HostTempo{}), 1.0f, 0.0f, 1.0f};
    test::Noise noise;
    for (int n = 0; n < static_cast<int>(sampleRate) * 3; ++n) {
      float l = noise.next();
      float r = noise.next();
      pair.process(l, r, frame);
      ASSERT_LE(std::fabs(l), 1.0f) << n;
      ASSERT_LE(std::fabs(r), 1.0f) << n;
    }
  }
}

}  // namespace
}  // namespace hv::chorus
