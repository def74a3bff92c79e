#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "dsp/StereoModulatedDelay.h"
#include "effects/flanger/Formatters.h"
#include "effects/flanger/Laws.h"
#include "tests/dsp/Signals.h"

namespace hv::flanger {
namespace {

constexpr HostTempo k120In4{120.0f, 4};
constexpr float kHalfPi = 1.5707964f;

TEST(FlangerLaws, Texts) {
  const struct {
    float value;
    bool sync;
    const char* text;
  } rates[] = {{kDefaultRate, false, "0.50 Hz"}, {0.0f, false, "0.10 Hz"}, {0.3f, false, "1.89 Hz"},
               {0.8f, false, "12.84 Hz"},        {1.0f, false, "20.00 Hz"}, {3.0f, false, "20.00 Hz"},
               {0.0f, true, "8/1"},              {0.5f, true, "1/2T"},      {1.0f, true, "1/32T"}};
  for (const auto& c : rates) {
    char text[kFormatterCapacity] = "untouched";
    formatFlangerRate(c.value, text, c.sync);
    EXPECT_STREQ(text, c.text) << c.value << " " << c.sync;
  }
  const struct {
    float value;
    const char* text;
  } delays[] = {{0.0f, "0.10 ms"}, {0.3f, "0.99 ms"},  {0.7f, "4.95 ms"},
                {1.0f, "10.00 ms"}, {2.0f, "10.00 ms"}, {-1.0f, "0.10 ms"}};
  for (const auto& c : delays) {
    char text[kFormatterCapacity] = "untouched";
    formatFlangerDelay(c.value, text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

// Range and feedback read held, so no stored value leaves the ring or makes
// the loop gain reach 1.
TEST(FlangerLaws, Laws) {
  EXPECT_NEAR(rateHz(kDefaultRate, false, k120In4), 0.5f, 1e-4f);
  EXPECT_NEAR(rateHz(0.5f, true, k120In4), 1.5f, 1e-5f);
  EXPECT_NEAR(delayMs(1.0f), 10.0f, 1e-6f);
  EXPECT_NEAR(delayMs(kDefaultDelay), 2.575f, 1e-6f);
  EXPECT_EQ(delayMs(std::numeric_limits<float>::quiet_NaN()), delayMs(kDefaultDelay));
  EXPECT_EQ(range(3.0f), 1.0f);
  EXPECT_EQ(range(-1.0f), 0.0f);
  EXPECT_EQ(feedback(2.0f) * kFeedbackScale, 0.99f);
  EXPECT_EQ(depth(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

StereoModulatedDelay flangerAt(float sampleRate) {
  StereoModulatedDelay pair(kMaxDelayMs);
  pair.allocate(sampleRate);
  return pair;
}

// Left and right outputs for an impulse at frame 0.
std::vector<std::pair<float, float>> impulseResponse(StereoModulatedDelay& pair,
                                                     const SweptDelayFrame& frame, int length) {
  std::vector<std::pair<float, float>> out;
  for (int n = 0; n < length; ++n) {
    float l = n == 0 ? 1.0f : 0.0f;
    float r = l;
    pair.process(l, r, frame);
    out.emplace_back(l, r);
  }
  return out;
}

// Range 0 is a fixed comb: half the impulse at once, the other half 1 ms
// later split over two samples, mixed with the dry signal by Depth. (The
// read position is taken in single precision after its wrap around the
// ring, so the split is exact to a few parts in 1e5.)
TEST(Flanger, RangeZeroTapsAtTheCentreDelay) {
  for (float mix : {1.0f, 0.6f}) {
    StereoModulatedDelay pair = flangerAt(44100.0f);
    const auto out = impulseResponse(pair, {1.0f, 0.5f, 0.0f, 0.0f, mix}, 100);
    for (int n = 0; n < 100; ++n) {
      float expected = 0.0f;
      if (n == 0) expected = (1.0f - mix) + mix * 0.5f;
      if (n == 44) expected = mix * 0.45f;
      if (n == 45) expected = mix * 0.05f;
      EXPECT_NEAR(out[static_cast<size_t>(n)].first, expected, 5e-5f) << mix << " " << n;
      EXPECT_NEAR(out[static_cast<size_t>(n)].second, expected, 5e-5f) << mix << " " << n;
    }
  }
}

// With the delay D and loop gain g, the line gives z^-D / (1 - g z^-(D+1))
// (the fed-back sample enters one frame after it was read), its output is
// the mean with the input, and Depth mixes that with the dry signal.
TEST(Flanger, CombResponseWithFeedback) {
  const double sampleRate = 48000.0;
  const double delay = 48.0;  // 1 ms
  const struct {
    float loopGain;
    float mix;
  } cases[] = {{0.0f, 1.0f}, {0.0f, 0.5f}, {0.495f, 1.0f}, {0.99f, 1.0f}, {0.99f, 0.3f}};
  for (const auto& c : cases) {
    for (double hz : {250.0, 500.0, 1000.0, 1700.0}) {
      StereoModulatedDelay pair = flangerAt(48000.0f);
      const SweptDelayFrame frame{1.0f, 0.5f, 0.0f, c.loopGain, c.mix};
      const int settle = 120000;
      const int measure = 48000;
      std::complex<double> sum = 0.0;
      for (int n = 0; n < settle + measure; ++n) {
        const double phase = 2.0 * test::kPi * hz * n / sampleRate;
        float l = static_cast<float>(std::sin(phase));
        float r = l;
        pair.process(l, r, frame);
        if (n >= settle) sum += static_cast<double>(r) * std::polar(1.0, -phase);
      }
      const std::complex<double> zInv = std::polar(1.0, -2.0 * test::kPi * hz / sampleRate);
      const std::complex<double> line =
          std::pow(zInv, delay) / (1.0 - static_cast<double>(c.loopGain) * std::pow(zInv, delay + 1.0));
      const double expected = std::abs((1.0 - c.mix) + static_cast<double>(c.mix) * 0.5 * (1.0 + line));
      EXPECT_NEAR(2.0 * std::abs(sum) / measure, expected, 2e-3 + expected * 2e-3)
          << "loop " << c.loopGain << ", mix " << c.mix << ", " << hz << " Hz";
    }
  }
}

// At the default rate (0.5 Hz) the right delay sweeps once every 2 s and the
// left once every 2.83 s. A single-precision phase gathers its small steps
// with a rounding bias of up to a few tenths of a percent.
TEST(Flanger, SweepPeriodsAtTheDefaultRate) {
  const float sampleRate = 44100.0f;
  StereoModulatedDelay pair = flangerAt(sampleRate);
  const SweptDelayFrame frame{delayMs(kDefaultDelay), rateHz(kDefaultRate, false, k120In4),
                              range(kDefaultRange), 0.0f, 1.0f};
  std::vector<int> leftWraps;
  std::vector<int> rightWraps;
  for (int n = 0; n < 12 * 44100; ++n) {
    const float leftBefore = pair.left.lfo.phase;
    const float rightBefore = pair.right.lfo.phase;
    float l = 0.0f;
    float r = 0.0f;
    pair.process(l, r, frame);
    // A phase that falls back has wrapped: one sweep is complete.
    if (pair.left.lfo.phase < leftBefore) leftWraps.push_back(n);
    if (pair.right.lfo.phase < rightBefore) rightWraps.push_back(n);
  }
  for (auto [wraps, seconds] : {std::pair{&rightWraps, 2.0}, std::pair{&leftWraps, 2.0 / 0.707}}) {
    ASSERT_GE(wraps->size(), 3u);
    for (size_t i = 1; i < wraps->size(); ++i)
      EXPECT_NEAR(((*wraps)[i] - (*wraps)[i - 1]) / 44100.0, seconds, seconds * 3e-3) << seconds;
  }
}

// Delay 1 with Range 1: at the sweep's peak the delay is the whole ring, and
// the line carries the full-length copy rather than the sample just written.
TEST(Flanger, FullRangeAtTheLongestDelayCarriesTheFullLengthCopy) {
  for (float sampleRate : {22050.0f, 32000.0f, 44100.0f, 96000.0f, 192000.0f}) {
    StereoModulatedDelay pair = flangerAt(sampleRate);
    pair.left.lfo.phase = kHalfPi;
    pair.right.lfo.phase = kHalfPi;
    const int size = pair.right.size;
    const auto out = impulseResponse(pair, {delayMs(1.0f), 0.0f, range(1.0f), 0.0f, 1.0f}, size + 2);
    EXPECT_EQ(out[0].first, 0.5f) << sampleRate;
    EXPECT_EQ(out[0].second, 0.5f) << sampleRate;
    float echo = 0.0f;
    for (int n = 1; n < size + 2; ++n) {
      const auto [l, r] = out[static_cast<size_t>(n)];
      ASSERT_EQ(l, r) << n;
      if (n < size - 1) {
        ASSERT_EQ(r, 0.0f) << sampleRate << " " << n;
      }
      echo += r;
    }
    EXPECT_NEAR(echo, 0.5f, 1e-4f) << sampleRate;
  }
}

// The strongest settings at low sample rates: finite, and below the bound
// that a loop gain of 0.99 allows (0.5 (1 + 1 / (1 - 0.99)) for inputs up to 1).
TEST(Flanger, StrongestSettingsStayBounded) {
  for (float sampleRate : {22050.0f, 32000.0f}) {
    StereoModulatedDelay pair = flangerAt(sampleRate);
    const SweptDelayFrame frame{delayMs(1.0f), rateHz(1.0f, false, k120In4), range(4.0f),
                                feedback(4.0f) * kFeedbackScale, depth(1.0f)};
    test::Noise noise;
    float peak = 0.0f;
    for (int n = 0; n < static_cast<int>(sampleRate) * 3; ++n) {
      float l = noise.next();
      float r = noise.next();
      pair.process(l, r, frame);
      ASSERT_TRUE(std::isfinite(l) && std::isfinite(r)) << n;
      peak = std::fmax(peak, std::fmax(std::fabs(l), std::fabs(r)));
    }
    EXPECT_LE(peak, 50.5f) << sampleRate;
  }
}

}  // namespace
}  // namespace hv::flanger
