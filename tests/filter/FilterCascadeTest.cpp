/*
 * Tests FilterCascade on its own, without the plugin around it. Its measured gain at each mode and
 * slopes 0 to 3 must match n + 1 powers of the reference Butterworth stage. Sections outside the
 * mode and slope in use must keep their bytes. The top cut-off must stay bounded at low rates, and
 * one non-finite input sample must not spoil later output. Each case builds a fresh cascade so no
 * state carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "dsp/FilterWarp.h"
#include "core/Laws.h"
#include "effects/filter/FilterCascade.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"
#include "tests/filter/StageResponse.h"

namespace hv::filter {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(FilterCascade, EveryModeAndSlopeFollowsItsStagesResponse) {
  constexpr double kRate = 48000.0;
  constexpr double kCutoffHz = 1000.0;
  for (FilterMode mode :
       {FilterMode::kLowPass, FilterMode::kHighPass, FilterMode::kBandPass, FilterMode::kNotch}) {
    for (int32_t n = 0; n < 4; ++n) {
      for (double hz : {300.0, 1000.0, 2500.0}) {
        auto cascade = std::make_unique<FilterCascade>();
        // The cut-off is passed as a fraction of half the rate: 1000 / 24000 ≈ 0.0417.
        const float cutoff = static_cast<float>(kCutoffHz / (kRate * 0.5));
        const double measured = test::measuredGain(
            [&](float x) {
              // Only the left channel is measured; right just fills the stereo call.
              float right = x;
              cascade->process(x, right, mode, n, cutoff);
              return x;
            },
            hz, kRate);
        // The reference is pre-warped as in the bilinear transform: tan(π · 1000 / 48000) ≈ 0.0655
        // maps the cut-off onto s = j.
        const Complex s = test::warpedAxis(hz, kRate, std::tan(test::kPi * kCutoffHz / kRate));
        // Slope n runs n + 1 identical stages, so the magnitude is one stage's raised to n + 1:
        // slope 3 is the fourth power.
        const double expected = std::pow(std::abs(stage(mode, s)), n + 1);
        // The tolerance is absolute near the stop band and 0.3 % relative elsewhere.
        EXPECT_NEAR(measured, expected, 1e-4 + expected * 0.003)
            << "mode " << static_cast<int>(mode) << ", slope " << n << ", at " << hz << " Hz";
      }
    }
  }
}

template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
  // Compares raw bytes, so it also accepts a whole array, and any change to a section's state
  // counts, even one that leaves its values equal.
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

TEST(FilterCascade, SectionsThatDoNotRunStayFrozen) {
  auto cascade = std::make_unique<FilterCascade>();
  test::Noise noise;
  const auto run = [&](FilterMode mode, int32_t n, int frames) {
    for (int i = 0; i < frames; ++i) {
      float left = noise.next();
      float right = noise.next();
      cascade->process(left, right, mode, n, 0.1f);
    }
  };
  run(FilterMode::kBandPass, 3, 300);
  const auto bandPass = cascade->bandPass;
  // Lowering the slope freezes stages 2 to 4; another mode freezes them all.
  run(FilterMode::kBandPass, 0, 300);
  // Index 1 is not checked.
  for (int i = 2; i < 8; ++i) EXPECT_TRUE(sameBytes(cascade->bandPass[i], bandPass[i])) << i;
  EXPECT_FALSE(sameBytes(cascade->bandPass[0], bandPass[0]));
  const auto afterLowering = cascade->bandPass;
  run(FilterMode::kNotch, 3, 300);
  EXPECT_TRUE(sameBytes(cascade->bandPass, afterLowering));
  // The low-pass never ran here, so its sections' counter must still be 0.
  for (const LowPassFilter& section : cascade->lowPass) EXPECT_EQ(section.counter, 0);
}

TEST(FilterCascade, TopCutOffStaysFiniteAndBoundedAtLowRates) {
  for (float rate : test::kLowRates) {
    for (FilterMode mode :
         {FilterMode::kLowPass, FilterMode::kHighPass, FilterMode::kBandPass, FilterMode::kNotch}) {
      for (int32_t n : {0, 3}) {
        auto cascade = std::make_unique<FilterCascade>();
        // Puts the law's top cut-off against half of each low rate.
        const float cutoff = cubicHz10(1.0f) / (rate * 0.5f);
        const float peak = test::noisePeak(
            [&](float& left, float& right) { cascade->process(left, right, mode, n, cutoff); },
            2 * int(rate));
        EXPECT_LT(peak, 6.0f) << rate << " Hz, mode " << static_cast<int>(mode) << ", slope " << n;
      }
    }
  }
}

TEST(FilterCascade, RecoversFromANonFiniteSample) {
  for (FilterMode mode :
       {FilterMode::kLowPass, FilterMode::kHighPass, FilterMode::kBandPass, FilterMode::kNotch}) {
    for (float bad : {kNaN, std::numeric_limits<float>::infinity()}) {
      auto cascade = std::make_unique<FilterCascade>();
      float left = bad;
      float right = bad;
      // One bad sample through all four stages; any non-finite value left in a recursive section's
      // state would reach every later output.
      cascade->process(left, right, mode, 3, 0.2f);
      test::Noise noise;
      for (int i = 0; i < 1000; ++i) {
        left = noise.next();
        right = noise.next();
        cascade->process(left, right, mode, 3, 0.2f);
        ASSERT_TRUE(std::isfinite(left) && std::isfinite(right))
            << "mode " << static_cast<int>(mode) << ", " << bad << " then " << i;
      }
    }
  }
}

}  // namespace
}  // namespace hv::filter
