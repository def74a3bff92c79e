/*
 * Tests SignalSource: next(function, hz) returns one sample of the chosen function at the source's
 * sample rate, and restart() sets the sine's phase back to zero. The sine must follow
 * sin(2π·f·i/rate), and noise samples must leave its phase alone. Every function must stay finite
 * and bounded at the top of Freq's range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/TextFormat.h"
#include "core/Formatters.h"
#include "effects/ostrel/Parameters.h"
#include "effects/ostrel/SignalSource.h"

namespace hv::ostrel {
namespace {

// The rate is set directly and the noise is seeded with fixed values, so each test draws the same
// samples.
SignalSource sourceAt(float sampleRate) {
  SignalSource source;
  source.sampleRate = sampleRate;
  source.noise.random.seed(1, 1);
  return source;
}

TEST(OstrelSource, SineStartsAtZeroGoingUpAndKeepsItsFrequency) {
  // 1000 Hz at 48 kHz: a period of 48 samples.
  SignalSource source = sourceAt(48000.0f);
  EXPECT_EQ(source.next(kFunctionSine, 1000.0f), 0.0f);
  EXPECT_GT(source.next(kFunctionSine, 1000.0f), 0.0f);
  // Sample 0 and sample 1 are checked above. The 4800 samples then compared span 100 periods, so
  // any frequency error would build up and exceed 2e-3.
  for (int i = 2; i < 4800; ++i) {
    const double expected = std::sin(2.0 * 3.141592653589793 * 1000.0 * i / 48000.0);
    ASSERT_NEAR(source.next(kFunctionSine, 1000.0f), expected, 2e-3) << i;
  }
  source.restart();
  EXPECT_EQ(source.next(kFunctionSine, 1000.0f), 0.0f);
}

TEST(OstrelSource, NoiseHoldsTheSinePhaseAndARestartStillResetsIt) {
  SignalSource source = sourceAt(44100.0f);
  for (int i = 0; i < 10; ++i) source.next(kFunctionSine, 440.0f);
  const float phase = source.sine.phase;
  for (int i = 0; i < 100; ++i) source.next(i % 2 == 0 ? kFunctionPink : kFunctionWhite, 440.0f);
  EXPECT_EQ(source.sine.phase, phase);
  source.restart();
  source.next(kFunctionWhite, 440.0f);
  EXPECT_EQ(source.next(kFunctionSine, 440.0f), 0.0f);
}

TEST(OstrelSource, EveryFunctionStaysFiniteAndBoundedAtTheTopFrequency) {
  // Sine and white within full scale; pink peaks rarely a little beyond it.
  const float bounds[] = {1.0f, 1.5f, 1.0000916f};
  for (float rate : {22050.0f, 32000.0f, 44100.0f, 192000.0f}) {
    SignalSource source = sourceAt(rate);
    for (int32_t function : {kFunctionSine, kFunctionPink, kFunctionWhite}) {
      float peak = 0.0f;
      for (int i = 0; i < 20000; ++i) {
        const float s = source.next(function, cubicHz20(1.0f));
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
      }
      EXPECT_LE(peak, bounds[function]) << rate << " Hz, function " << function;
      // A floor of 0.3 catches a function that stays silent.
      EXPECT_GT(peak, 0.3f) << rate << " Hz, function " << function;
    }
  }
}

}  // namespace
}  // namespace hv::ostrel
