// The Flanger's swept line pair as a block: the comb's response with
// feedback, the longest delay's full-length copy at the sweep's peak, and
// the strongest settings staying bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include "dsp/StereoModulatedDelay.h"
#include "effects/flanger/Parameters.h"
#include "tests/dsp/Signals.h"

namespace hv::flanger {
namespace {

constexpr float kHalfPi = 1.5707964f;

StereoModulatedDelay flangerAt(float sampleRate) {
  StereoModulatedDelay pair(kMaxDelayMs);
  pair.allocate(sampleRate);
  return pair;
}

// Left and right outputs for an impulse at frame 0.
std::vector<std::pair<float, float>> impulseResponse(StereoModulatedDelay& pair, const SweptDelayFrame& frame,
                                                     int length) {
  std::vector<std::pair<float, float>> out;
  for (int n = 0; n < length; ++n) {
    float l = n == 0 ? 1.0f : 0.0f;
    float r = l;
    pair.process(l, r, frame);
    out.emplace_back(l, r);
  }
  return out;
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

// Delay 1 with Range 1: at the sweep's peak the delay is the whole ring, and
// the line carries the full-length copy rather than the sample just written.
TEST(Flanger, FullRangeAtTheLongestDelayCarriesTheFullLengthCopy) {
  for (float sampleRate : {22050.0f, 32000.0f, 44100.0f, 96000.0f, 192000.0f}) {
    StereoModulatedDelay pair = flangerAt(sampleRate);
    pair.left.lfo.phase = kHalfPi;
    pair.right.lfo.phase = kHalfPi;
    const int size = pair.right.size;
    const auto out = impulseResponse(pair, {delayMs(1.0f), 0.0f, 1.0f, 0.0f, 1.0f}, size + 2);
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
    const SweptDelayFrame frame{delayMs(1.0f), freeRateHz(1.0f), 1.0f, kFeedbackScale, 1.0f};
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
