/*
 * Checks the Chorus's formatters and laws directly, then drives its swept line pair one frame at a
 * time with no host around it. The text tests show how out-of-range values are held to the ends of
 * each law. The law tests pin the conversions that `SweptDelayFrame` receives. The block tests
 * feed impulses or noise into `StereoModulatedDelay::process`, which replaces the two samples in
 * place with the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/TextFormat.h"
#include "dsp/StereoModulatedDelay.h"
#include "effects/chorus/Formatters.h"
#include "effects/chorus/Laws.h"
#include "tests/dsp/Signals.h"

namespace hv::chorus {
namespace {

// The tempo that synced rates are measured against: at 120 bpm a quarter note lasts 0.5 s.
constexpr HostTempo k120In4{120.0f, 4};

TEST(ChorusLaws, Texts) {
  const struct {
    float value;
    bool sync;
    const char* text;
  } rates[] = {{kDefaultRate, false, "0.11 Hz"}, {0.0f, false, "0.01 Hz"}, {0.5f, false, "5.01 Hz"},
               {1.0f, false, "20.00 Hz"},        {9.0f, false, "20.00 Hz"}, {0.5f, true, "1/2T"},
               {1.0f, true, "1/32T"},            {-1.0f, true, "8/1"}};
  for (const auto& c : rates) {
    // Prefilled, so a formatter that writes nothing fails the comparison instead of passing by
    // chance.
    char text[kFormatterCapacity] = "untouched";
    // Values past either end are held: 9.0 reads as 20.00 Hz, and -1.0 synced reads as the slowest
    // step, 8/1.
    formatChorusRate(c.value, text, c.sync);
    EXPECT_STREQ(text, c.text) << c.value << " " << c.sync;
  }
  const struct {
    float value;
    const char* text;
  } delays[] = {{0.0f, "1.00 ms"},   {0.3f, "5.41 ms"},  {0.5f, "13.25 ms"},
                {1.0f, "50.00 ms"}, {2.0f, "50.00 ms"}, {-2.0f, "1.00 ms"}};
  for (const auto& c : delays) {
    char text[kFormatterCapacity] = "untouched";
    formatChorusDelay(c.value, text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

TEST(ChorusLaws, Laws) {
  EXPECT_NEAR(rateHz(kDefaultRate, false, k120In4), 0.11f, 1e-3f);
  // A 1/32 triplet at 120 bpm is 0.5 / 8 · 2/3 ≈ 0.0417 s, so 24 Hz.
  EXPECT_NEAR(rateHz(1.0f, true, k120In4), 24.0f, 1e-4f);
  // The default 0.5 gives 0.5² · 49 + 1 = 13.25 ms, and 1 gives 50 ms.
  EXPECT_EQ(delayMs(kDefaultDelay), 13.25f);
  EXPECT_EQ(delayMs(1.0f), 50.0f);
  EXPECT_EQ(range(1.5f), 1.0f);
  // A NaN Range reads as 0.5.
  EXPECT_EQ(range(std::numeric_limits<float>::quiet_NaN()), 0.5f);
  EXPECT_EQ(depth(-0.5f), 0.0f);
}

StereoModulatedDelay chorusAt(float sampleRate) {
  StereoModulatedDelay pair(kMaxDelayMs);
  pair.allocate(sampleRate);
  return pair;
}

// Depth 1 gives, per channel, the mean of the input and one delayed copy;
// with no feedback nothing returns after it.
TEST(Chorus, DepthOneIsTheMeanOfInputAndOneCopy) {
  StereoModulatedDelay pair = chorusAt(44100.0f);
  const SweptDelayFrame frame{delayMs(kDefaultDelay), 0.2f, 0.0f, 0.0f, depth(1.0f)};
  // 13.25 ms at 44.1 kHz is 584.325 frames, so the copy is split between frames 584 and 585.
  const float centre = 13.25f * 0.001f * 44100.0f;
  const int first = static_cast<int>(centre);
  float echo = 0.0f;
  for (int n = 0; n < 3 * pair.right.size; ++n) {
    float l = n == 0 ? 0.8f : 0.0f;
    float r = n == 0 ? -0.4f : 0.0f;
    pair.process(l, r, frame);
    if (n == 0) {
      EXPECT_EQ(l, 0.4f);
      EXPECT_EQ(r, -0.2f);
    } else if (n == first || n == first + 1) {
      // The right impulse is -0.5 times the left, so its echo keeps that ratio.
      EXPECT_EQ(l, -2.0f * r) << n;
      echo += l;
    } else {
      ASSERT_EQ(l, 0.0f) << n;
      ASSERT_EQ(r, 0.0f) << n;
    }
  }
  // The two shares add up to half the 0.8 impulse.
  EXPECT_NEAR(echo, 0.4f, 2e-4f);  // the read position's single precision
}

// Delay 1 and Range 1 sweep the delay from nothing (the output is the input)
// to the whole 100 ms ring.
TEST(Chorus, FullRangeSweepsFromZeroToTheWholeRing) {
  for (float sampleRate : {22050.0f, 32000.0f, 44100.0f, 192000.0f}) {
    StereoModulatedDelay shortest = chorusAt(sampleRate);
    // At 3π/2 the sine is at -1, so Range 1 brings the delay down to centre · 0 = 0.
    shortest.left.lfo.phase = shortest.right.lfo.phase = 4.712389f;  // the sine's bottom
    test::Noise noise;
    for (int n = 0; n < 50; ++n) {
      const float x = noise.next();
      float l = x;
      float r = x;
      shortest.process(l, r, {delayMs(1.0f), 0.0f, range(1.0f), 0.0f, 1.0f});
      ASSERT_NEAR(r, x, 1e-6f) << sampleRate << " " << n;
    }

    StereoModulatedDelay longest = chorusAt(sampleRate);
    longest.left.lfo.phase = longest.right.lfo.phase = 1.5707964f;  // the sine's top
    const int size = longest.right.size;
    EXPECT_EQ(size, static_cast<int>(0.1f * sampleRate)) << sampleRate;
    float echo = 0.0f;
    // Runs to `size` inclusive: at the full ring length the echo may fall on either of the last
    // two frames.
    for (int n = 0; n <= size; ++n) {
      float l = n == 0 ? 1.0f : 0.0f;
      float r = l;
      longest.process(l, r, {delayMs(1.0f), 0.0f, range(1.0f), 0.0f, 1.0f});
      if (n == 0) {
        // Only the dry half is heard at the first frame.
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
    // Rate 1 free-running is the fastest sweep (20 Hz), and Range 1 is the widest swing.
    const SweptDelayFrame frame{delayMs(1.0f), rateHz(1.0f, false, k120In4), range(1.0f), 0.0f,
                                depth(1.0f)};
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
