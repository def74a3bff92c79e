#include "effects/ulvane/CrossFeedEcho.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "effects/ulvane/Parameters.h"
#include "tests/dsp/Signals.h"

namespace hv::ulvane {
namespace {

// Echoes of a left-only impulse, frame by frame, from the lines alone.
struct Echoes {
  std::vector<float> a;
  std::vector<float> b;
};

Echoes run(CrossFeedEcho& echo, double delayMs, float feedback, int frames) {
  Echoes out{std::vector<float>(static_cast<size_t>(frames)),
             std::vector<float>(static_cast<size_t>(frames))};
  for (int n = 0; n < frames; ++n) {
    const float in = n == 0 ? 1.0f : 0.0f;
    echo.tick(in, 0.0f, delayMs, feedback, out.a[static_cast<size_t>(n)],
              out.b[static_cast<size_t>(n)]);
  }
  return out;
}

// Each echo's line, frame and level; everything else is silence.
void expectOnly(const Echoes& echoes, const std::map<int, float>& onA,
                const std::map<int, float>& onB) {
  for (size_t n = 0; n < echoes.a.size(); ++n) {
    const int frame = static_cast<int>(n);
    const float a = onA.count(frame) != 0 ? onA.at(frame) : 0.0f;
    const float b = onB.count(frame) != 0 ? onB.at(frame) : 0.0f;
    ASSERT_EQ(echoes.a[n], a) << "line A, frame " << n;
    ASSERT_EQ(echoes.b[n], b) << "line B, frame " << n;
  }
}

// A left-only input reaches both lines; the echoes alternate: A at T, B at
// 2T, A at 3T + 1, B at 4T + 1, A at 5T + 2, each once more times feedback.
TEST(CrossFeedEcho, EchoesAlternateBetweenTheLines) {
  const int t = 441;  // 10 ms at 44.1 kHz
  CrossFeedEcho echo;
  expectOnly(run(echo, 10.0, 0.5f, 5 * t + 10),
             {{t, 1.0f}, {3 * t + 1, 0.25f}, {5 * t + 2, 0.0625f}},
             {{2 * t, 0.5f}, {4 * t + 1, 0.125f}});
}

TEST(CrossFeedEcho, NoFeedbackGivesOneEchoFromLineA) {
  CrossFeedEcho echo;
  echo.setSampleRate(48000.0f);
  // 250 ms at 48 kHz.
  expectOnly(run(echo, 250.0, 0.0f, 4 * 12000), {{12000, 1.0f}}, {});
}

TEST(CrossFeedEcho, InputIsTheSumOfBothChannels) {
  CrossFeedEcho echo;
  float a = 0.0f;
  float b = 0.0f;
  for (int n = 0; n <= 441; ++n) echo.tick(n == 0 ? 0.5f : 0.0f, n == 0 ? 0.25f : 0.0f, 10.0, 0.0f, a, b);
  EXPECT_EQ(a, 0.75f);
}

// A time change in samples restarts both lines in silence; a time beyond six
// seconds plays at six seconds.
TEST(CrossFeedEcho, TimeChangeRestartsAndLongTimesAreHeld) {
  CrossFeedEcho echo;
  float a = 0.0f;
  float b = 0.0f;
  for (int n = 0; n < 300; ++n) echo.tick(1.0f, 0.0f, 10.0, 0.9f, a, b);
  echo.tick(0.0f, 0.0f, 10.1, 0.9f, a, b);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  echo.tick(0.0f, 0.0f, 9000.0, 0.0f, a, b);
  EXPECT_EQ(echo.lineA.length, echo.lineA.size);
  EXPECT_EQ(echo.lineB.length, 264600);
}

TEST(PlaceEchoes, WidthPutsTheLinesOnTheirSides) {
  struct Case {
    float width;  // the stored value
    float left;
    float right;
  };
  // Line A gives 1, line B 0.5.
  for (const Case c : {Case{1.0f, 0.5f, 1.0f}, Case{0.5f, 0.75f, 0.75f}, Case{0.0f, 1.0f, 0.5f}}) {
    float left = 0.0f;
    float right = 0.0f;
    placeEchoes(1.0f, 0.5f, placementTarget(c.width), left, right);
    EXPECT_EQ(left, c.left) << c.width;
    EXPECT_EQ(right, c.right) << c.width;
  }
}

// The default 20 kHz High Cut is at or above half the rate at 22.05 and
// 32 kHz: the echoes stay finite and carry the signal.
TEST(CrossFeedEcho, DefaultCutsAtLowRatesKeepTheEcho) {
  for (const float rate : {22050.0f, 32000.0f}) {
    CrossFeedEcho echo;
    echo.setSampleRate(rate);
    const float low = cubicHz10(0.0f) / (rate * 0.5f);
    const float high = cubicHz10(1.0f) / (rate * 0.5f);
    bool finite = true;
    const float gain = test::sineGain(
        [&](float x) {
          float a = 0.0f;
          float b = 0.0f;
          echo.process(0.5f * x, 0.5f * x, 10.0, 0.0f, low, high, a, b);
          finite = finite && std::isfinite(a) && std::isfinite(b);
          return a;
        },
        1000.0, rate);
    EXPECT_TRUE(finite) << rate;
    EXPECT_NEAR(gain, 1.0f, 0.01f) << rate;
  }
}

TEST(CrossFeedEcho, NonFiniteInputDoesNotCirculate) {
  CrossFeedEcho echo;
  test::Noise noise;
  const float low = cubicHz10(0.0f) / 22050.0f;
  const float high = cubicHz10(1.0f) / 22050.0f;
  for (int n = 0; n < 20 * 441; ++n) {
    float in = 0.5f * noise.next();
    if (n == 100) in = std::numeric_limits<float>::quiet_NaN();
    if (n == 150) in = -std::numeric_limits<float>::infinity();
    float a = 0.0f;
    float b = 0.0f;
    echo.process(in, 0.0f, 10.0, 1.0f, low, high, a, b);
    ASSERT_TRUE(std::isfinite(a) && std::isfinite(b)) << n;
    ASSERT_TRUE(std::isfinite(echo.lastEchoB)) << n;
  }
}

}  // namespace
}  // namespace hv::ulvane
