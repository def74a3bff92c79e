#include "effects/delay/StereoEcho.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dsp/EqualPowerMix.h"
#include "tests/dsp/Signals.h"

namespace hv::delay {
namespace {

// The default cut-offs, 10 Hz and 20 kHz, normalised at `rate`.
struct OpenCuts {
  float low;
  float high;
  explicit OpenCuts(float rate)
      : low(cubicHz10(0.0f) / (rate * 0.5f)), high(cubicHz10(1.0f) / (rate * 0.5f)) {}
};

// Both lines at one time (a knob value, free or synced) and feedback.
LineSettings bothLines(float time, float feedback, bool sync = false, HostTempo tempo = {}) {
  const float ms = noteDelayMs(time, sync, tempo);
  return linkedLines(ms, feedback, ms, feedback, false);
}

int firstNonZero(const std::vector<float>& out) {
  for (size_t n = 0; n < out.size(); ++n)
    if (out[n] != 0.0f) return static_cast<int>(n);
  return -1;
}

// Echo onsets at exact sample positions, free and synced, at several rates;
// a time beyond the lines' six seconds plays at six seconds.
TEST(StereoEcho, EchoesStartExactlyAtTheDelayTime) {
  struct Case {
    float rate;
    float time;
    bool sync;
    HostTempo tempo;
    int onset;
  };
  for (const Case c : {Case{44100.0f, 0.0f, false, {}, 441},
                       Case{22050.0f, 0.0f, false, {}, 220},
                       Case{44100.0f, 0.2f, false, {}, 11007},  // 249.6 ms,
                       Case{48000.0f, 0.6f, true, {120.0f, 4}, 24000},    // 1/4: 500 ms
                       Case{96000.0f, 0.45f, true, {120.0f, 4}, 36000},   // 1/8D: 375 ms
                       Case{192000.0f, 0.6f, true, {120.0f, 8}, 192000},  // 1/4 in 6/8: 1 s
                       Case{44100.0f, 1.0f, true, {40.0f, 4}, 264600}}) { // 1/1D: 9 s, held
    StereoEcho echo;
    echo.setSampleRate(c.rate);
    const OpenCuts cuts(c.rate);
    const LineSettings lines = bothLines(c.time, 0.0f, c.sync, c.tempo);
    std::vector<float> left(static_cast<size_t>(c.onset) + 10);
    std::vector<float> right(left.size());
    for (size_t n = 0; n < left.size(); ++n) {
      const float in = n == 0 ? 1.0f : 0.0f;
      echo.process(in, -in, lines, cuts.low, cuts.high, left[n], right[n]);
    }
    EXPECT_EQ(firstNonZero(left), c.onset) << c.rate << " " << c.time;
    EXPECT_EQ(firstNonZero(right), c.onset) << c.rate << " " << c.time;
    EXPECT_LT(right[static_cast<size_t>(c.onset)], 0.0f);
  }
}

TEST(StereoEcho, LinkedRightLineEchoesWithTheLeftTimeAndFeedback) {
  StereoEcho echo;
  // Left 10 ms with feedback 0.5; the right knobs say 6000 ms and no feedback.
  const LineSettings lines = linkedLines(10.0f, 0.5f, 6000.0f, 0.0f, true);
  for (int n = 0; n <= 3 * 441; ++n) {
    float left = 0.0f;
    float right = 0.0f;
    echo.tick(n == 0 ? 1.0f : 0.0f, n == 0 ? 1.0f : 0.0f, lines, left, right);
    const float expected = n == 441 ? 1.0f : n == 882 ? 0.5f : n == 1323 ? 0.25f : 0.0f;
    ASSERT_EQ(left, expected) << n;
    ASSERT_EQ(right, expected) << n;
  }
}

// Feedback 1 repeats the echo without decay.
TEST(StereoEcho, FullFeedbackRepeatsForEver) {
  StereoEcho echo;
  const LineSettings lines = bothLines(0.0f, 1.0f);
  std::vector<float> passPeak(40, 0.0f);
  for (int n = 0; n < 40 * 441; ++n) {
    float left = 0.0f;
    float right = 0.0f;
    const float in = n == 0 ? 0.5f : 0.0f;
    echo.tick(in, in, lines, left, right);
    passPeak[static_cast<size_t>(n / 441)] = std::fmax(passPeak[static_cast<size_t>(n / 441)], std::fabs(left));
  }
  for (size_t pass = 1; pass < passPeak.size(); ++pass) EXPECT_EQ(passPeak[pass], 0.5f) << pass;
}

TEST(StereoEcho, ReadyBeforeTheFirstSampleRate) {
  StereoEcho echo;
  EXPECT_EQ(echo.left.size, 264600);
  EXPECT_EQ(echo.right.size, 264600);
  const LineSettings lines = bothLines(0.0f, 0.0f);
  float left = 0.0f;
  float right = 0.0f;
  for (int n = 0; n <= 441; ++n) echo.tick(n == 0 ? 1.0f : 0.0f, 0.0f, lines, left, right);
  EXPECT_EQ(left, 1.0f);
  echo.setSampleRate(48000.0f);
  EXPECT_EQ(echo.left.size, 288000);
  EXPECT_EQ(echo.left.length, 0);
}

// The default 20 kHz High Cut is at or above half the rate at 22.05 and
// 32 kHz: the echo stays finite and carries the signal, and Mix 0 still
// passes the dry input exactly.
TEST(StereoEcho, DefaultCutsAtLowRatesKeepTheEcho) {
  for (const float rate : {22050.0f, 32000.0f}) {
    StereoEcho echo;
    echo.setSampleRate(rate);
    EqualPowerMix mix;
    const OpenCuts cuts(rate);
    const LineSettings lines = bothLines(0.0f, 0.0f);
    bool finite = true;
    const float gain = test::sineGain(
        [&](float x) {
          float left = 0.0f;
          float right = 0.0f;
          echo.process(x, x, lines, cuts.low, cuts.high, left, right);
          finite = finite && std::isfinite(left) && std::isfinite(right);
          float outLeft = left;
          float outRight = right;
          mix.apply(outLeft, outRight, x, x, 0.0f);
          EXPECT_EQ(outLeft, x);
          return left;
        },
        1000.0, rate);
    EXPECT_TRUE(finite) << rate;
    EXPECT_NEAR(gain, 1.0f, 0.01f) << rate;
  }
}

TEST(StereoEcho, NonFiniteInputDoesNotCirculate) {
  StereoEcho echo;
  const OpenCuts cuts(44100.0f);
  const LineSettings lines = bothLines(0.0f, 1.0f);
  test::Noise noise;
  for (int n = 0; n < 20 * 441; ++n) {
    float in = 0.5f * noise.next();
    if (n == 100) in = std::numeric_limits<float>::quiet_NaN();
    if (n == 200) in = std::numeric_limits<float>::infinity();
    float left = 0.0f;
    float right = 0.0f;
    echo.process(in, in, lines, cuts.low, cuts.high, left, right);
    ASSERT_TRUE(std::isfinite(left)) << n;
    ASSERT_TRUE(std::isfinite(right)) << n;
  }
}

}  // namespace
}  // namespace hv::delay
