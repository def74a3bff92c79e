/*
 * Tests an oscillator whose next call returns the waveform's value at the current phase and then
 * advances the phase by the increment, keeping it in [0, 2π). The fields are set in aggregate
 * order: waveform, bipolar, phase, increment, then two values that set the ends of the unipolar
 * output. The tests probe key phases, the wrap, any increment including NaN and infinity, and the
 * Shape switch's names and waveforms.
 */
#include "dsp/Lfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Parameters.h"

namespace hv {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// The oscillator is a copy, so each probe starts at the given phase and leaves the caller's
// unchanged.
float valueAt(Lfo lfo, float phase) {
  lfo.phase = phase;
  return lfo.next();
}

TEST(Lfo, WaveformsAtKeyPhases) {
  Lfo cosine{kLfoCosine, false};
  EXPECT_EQ(valueAt(cosine, 0.0f), 1.0f);
  // The unipolar cosine runs as (1 + cos)/2: 1 at 0, 0.5 at π/2 and 0 at π.
  EXPECT_NEAR(valueAt(cosine, kPi / 2.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(valueAt(cosine, kPi), 0.0f, 1e-6f);

  Lfo triangle{kLfoTriangle, true};
  EXPECT_EQ(valueAt(triangle, 0.0f), -1.0f);
  EXPECT_EQ(valueAt(triangle, kPi), 1.0f);

  Lfo square{kLfoSquare, true};
  EXPECT_EQ(valueAt(square, kPi), 1.0f);
  EXPECT_EQ(valueAt(square, std::nextafter(kPi, 4.0f)), -1.0f);

  Lfo rising{kLfoRisingSaw, false, 0.0f, 0.0f, 2.0f, 4.0f};
  EXPECT_EQ(valueAt(rising, 0.0f), 2.0f);
  EXPECT_NEAR(valueAt(rising, kPi), 3.0f, 1e-6f);
  Lfo falling{kLfoFallingSaw, true};
  EXPECT_EQ(valueAt(falling, 0.0f), 1.0f);

  // An unnamed waveform number gives the fifth field, 0.25, when unipolar and 0 when bipolar.
  Lfo constant{7, false, 0.0f, 0.0f, 0.25f, 1.0f};
  EXPECT_EQ(valueAt(constant, 1.0f), 0.25f);
  constant.bipolar = true;
  EXPECT_EQ(valueAt(constant, 1.0f), 0.0f);
}

TEST(Lfo, ValueBelongsToThePhaseBeforeTheAdvance) {
  Lfo lfo{kLfoRisingSaw, false, 0.0f, 0.5f};
  EXPECT_EQ(lfo.next(), 0.0f);
  EXPECT_EQ(lfo.phase, 0.5f);
}

TEST(Lfo, PhaseWrapsWithoutReachingTwoPi) {
  Lfo lfo{kLfoSine, true, 0.0f, kTwoPi / 64.0f};
  for (int i = 0; i < 64; ++i) {
    lfo.next();
    ASSERT_LT(lfo.phase, kTwoPi);
    ASSERT_GE(lfo.phase, 0.0f);
  }
  // Sixty-four steps of 2π/64 return to about zero, but rounding may leave the phase just under
  // 2π, so both are accepted.
  EXPECT_TRUE(lfo.phase < 1e-5f || lfo.phase > kTwoPi - 1e-5f) << lfo.phase;
}

// A negative host tempo gives a negative increment; a rate above the sample
// rate an increment of 2pi or more. Neither may leave the waveform's range.
TEST(Lfo, PhaseStaysInRangeForAnyIncrement) {
  for (float increment : {-0.3f, -kTwoPi * 5.5f, kTwoPi, kTwoPi * 3.7f, -1e-9f,
                          std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
    for (int waveform = kLfoSine; waveform <= kLfoFallingSaw; ++waveform) {
      Lfo lfo{waveform, false, 0.0f, increment};
      for (int i = 0; i < 500; ++i) {
        const float v = lfo.next();
        ASSERT_GE(lfo.phase, 0.0f) << increment;
        ASSERT_LT(lfo.phase, kTwoPi) << increment;
        ASSERT_GE(v, 0.0f) << "waveform " << waveform << " increment " << increment;
        ASSERT_LE(v, 1.0f) << "waveform " << waveform << " increment " << increment;
      }
    }
  }
}

// The Shape switch of the effects that play the oscillator: "Sine" is the
// cosine (so a restarted oscillator starts at its top), then square, then
// falling saw.
TEST(Lfo, ShapeNamesAndWaveforms) {
  // Positions change below 0.3 and below 0.6, so 0.3 already reads Square and 0.6 reads Saw.
  constexpr SwitchReading kShapeReading = positionsBelow({0.3f, 0.6f});
  struct Case {
    float value;
    const char* name;
    int32_t waveform;
  };
  for (const Case& c : {Case{0.0f, "Sine", kLfoCosine}, Case{0.29f, "Sine", kLfoCosine},
                        Case{0.3f, "Square", kLfoSquare}, Case{0.59f, "Square", kLfoSquare},
                        Case{0.6f, "Saw", kLfoFallingSaw}, Case{1.0f, "Saw", kLfoFallingSaw}}) {
    const auto position = static_cast<size_t>(kShapeReading.position(c.value, c.value));
    EXPECT_STREQ(kLfoShapeNames[position], c.name) << c.value;
    EXPECT_EQ(kLfoShapeWaveforms[position], c.waveform) << c.value;
  }
}

}  // namespace
}  // namespace hv
