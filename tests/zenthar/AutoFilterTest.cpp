/*
 * Exercises AutoFilter::process across its five types. One test checks the gain at the cut-off
 * against the expected Q or ladder figure. Another checks that the path not selected keeps its
 * state byte for byte. A third checks that the output and internal states stay bounded at the held
 * top cut-off at low rates. The last checks that output recovers to finite values after one NaN or
 * infinite sample. Every case builds a fresh filter, so no state leaks between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "effects/zenthar/AutoFilter.h"
#include "effects/zenthar/CutoffSweep.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"

namespace hv::zenthar {
namespace {

constexpr FilterType kAllTypes[] = {FilterType::kLowPass24, FilterType::kLowPass12,
                                    FilterType::kHighPass, FilterType::kBandPass,
                                    FilterType::kNotch};

TEST(ZentharFilter, EachTypeAtItsCutOff) {
  // Resonance 0: Q 0.5 on the state-variable types; the ladder without
  // feedback is four one-poles at -3 dB each, times its output gain.
  struct Case {
    FilterType type;
    double expected;
    double tolerance;
  };
  // LP24: four one-poles at −3 dB each give (1/√2)⁴ = 0.25, times the output gain 1.122018. The
  // state-variable types at Q 0.5 give 0.5, and the notch gives 0 at its centre.
  const Case cases[] = {{FilterType::kLowPass24, 1.122018 * 0.25, 0.002},
                        {FilterType::kLowPass12, 0.5, 0.002},
                        {FilterType::kHighPass, 0.5, 0.002},
                        {FilterType::kBandPass, 0.5, 0.002},
                        {FilterType::kNotch, 0.0, 0.002}};
  constexpr double kRate = 48000.0;
  for (const Case& c : cases) {
    auto filter = std::make_unique<AutoFilter>();
    // Here the cut-off is a fraction of the full rate, 1000 / 48000 ≈ 0.0208, unlike Yarrowen's
    // fraction of half the rate.
    const double measured = test::measuredGain(
        [&](float x) {
          float right = x;
          filter->process(x, right, c.type, static_cast<float>(1000.0 / kRate), 0.0f);
          return x;
        },
        1000.0, kRate, 20000, 0.01);
    EXPECT_NEAR(measured, c.expected, c.tolerance) << static_cast<int>(c.type);
  }
}

TEST(ZentharFilter, TheFilterNotSelectedKeepsItsState) {
  auto filter = std::make_unique<AutoFilter>();
  test::Noise noise;
  const auto run = [&](FilterType type, int frames) {
    for (int i = 0; i < frames; ++i) {
      float left = noise.next();
      float right = noise.next();
      filter->process(left, right, type, 0.05f, 0.5f);
    }
  };
  run(FilterType::kLowPass24, 500);
  // The snapshot is taken after LP24 has run, so running band-pass next must leave these ladder
  // bytes untouched. memcmp checks every byte.
  const LadderFilter ladder = filter->ladder;
  run(FilterType::kBandPass, 500);
  EXPECT_EQ(std::memcmp(&filter->ladder, &ladder, sizeof ladder), 0);
  const StateVariableFilter stateVariable = filter->stateVariable;
  run(FilterType::kLowPass24, 500);
  EXPECT_EQ(std::memcmp(&filter->stateVariable, &stateVariable, sizeof stateVariable), 0);
}

TEST(ZentharFilter, TopCutOffStaysFiniteAndBoundedAtLowRates) {
  // The defaults (LP24, Cut 1, no resonance) and full resonance, on every
  // type: the cut-off fraction of 20 kHz is held at 0.49 there.
  for (float rate : test::kLowRates) {
    // At these rates this is the held value kMaxCutoffFraction, 0.49.
    const float top = cutoffFraction(1.0f, rate);
    for (FilterType type : kAllTypes) {
      for (float res : {0.0f, 1.0f}) {
        auto filter = std::make_unique<AutoFilter>();
        const float peak = test::noisePeak(
            [&](float& left, float& right) { filter->process(left, right, type, top, res); },
            2 * int(rate));
        // LP24 at full resonance is allowed a higher peak bound than the other cases.
        const float bound = type == FilterType::kLowPass24 && res > 0.9f ? 40.0f : 25.0f;
        EXPECT_LT(peak, bound) << rate << " Hz, type " << static_cast<int>(type) << ", res " << res;
        // The states too: at a singular warp they wander off while the output
        // still looks sane.
        float statePeak = 0.0f;
        // Only the left-channel states are checked.
        for (float state : filter->ladder.stageLeft)
          statePeak = std::fmax(statePeak, std::fabs(state));
        for (float state : {filter->stateVariable.ic1Left, filter->stateVariable.ic2Left})
          statePeak = std::fmax(statePeak, std::fabs(state));
        EXPECT_LT(statePeak, 100.0f)
            << rate << " Hz, type " << static_cast<int>(type) << ", res " << res;
      }
    }
  }
}

TEST(ZentharFilter, RecoversFromANonFiniteSample) {
  for (FilterType type : kAllTypes) {
    // Both NaN and infinity are fed in as a single first sample; all 1000 noise frames after it
    // must come out finite.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
      auto filter = std::make_unique<AutoFilter>();
      float left = bad;
      float right = 0.1f;
      filter->process(left, right, type, 0.1f, 0.8f);
      test::Noise noise;
      for (int i = 0; i < 1000; ++i) {
        left = noise.next();
        right = noise.next();
        filter->process(left, right, type, 0.1f, 0.8f);
        ASSERT_TRUE(std::isfinite(left) && std::isfinite(right))
            << "type " << static_cast<int>(type) << ", " << bad << " then " << i;
      }
    }
  }
}

}  // namespace
}  // namespace hv::zenthar
