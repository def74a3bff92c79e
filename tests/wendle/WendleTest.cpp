/*
 * Tests Wendle's scalar laws, its rate texts and its pan, then the pan driven by a SoftenedLfo.
 * The pan is checked against a closed form. The angle is h·π/2, and each output mixes its own
 * channel, weighted 0.5 + w, with the other channel, weighted 0.5 − w, through cos and sin of that
 * angle. The mono cases follow from that form: a centred width makes both outputs the same sum,
 * and a mono input at full width keeps its power. The last test checks that a restart returns the
 * oscillator to its top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/TextFormat.h"
#include "dsp/SoftenedLfo.h"
#include "effects/wendle/Formatters.h"
#include "effects/wendle/Laws.h"
#include "effects/wendle/Panner.h"
#include "tests/dsp/Signals.h"

namespace hv::wendle {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr HostTempo k120In4{120.0f, 4};

TEST(WendleLaws, RateTexts) {
  const struct {
    float value;
    bool sync;
    const char* text;
  } cases[] = {{0.0f, false, "0.100 Hz"}, {0.5f, false, "2.575 Hz"}, {1.0f, false, "10.000 Hz"},
               {-2.0f, false, "0.100 Hz"}, {0.0f, true, "8/1"},        {0.5f, true, "1/1"},
               {1.0f, true, "1/8"},        {1.5f, true, "1/8"}};
  // The out-of-range values −2 and 1.5 read the same as 0 and 1, so the formatter holds values
  // outside 0..1 at the ends.
  for (const auto& c : cases) {
    // The buffer is preset so that a formatter which writes nothing fails the comparison.
    char text[kFormatterCapacity] = "untouched";
    formatWendleRate(c.value, text, c.sync);
    EXPECT_STREQ(text, c.text) << c.value << " " << c.sync;
  }
}

TEST(WendleLaws, Laws) {
  EXPECT_NEAR(rateHz(1.0f, false, k120In4), 10.0f, 1e-5f);
  // Synced at 120 BPM in 4/4: "1/8" (4 Hz) at the top, "8/1" (1/16 Hz) at the bottom.
  EXPECT_NEAR(rateHz(1.0f, true, k120In4), 4.0f, 1e-5f);
  EXPECT_EQ(rateHz(0.0f, true, k120In4), 0.0625f);
  EXPECT_EQ(width(0.5f), 0.0f);
  EXPECT_EQ(width(1.0f), 0.5f);
  EXPECT_EQ(width(0.0f), -0.5f);
  EXPECT_EQ(width(7.0f), 0.5f);
  // A NaN width falls back to the centre, 0, and a NaN waveform falls back to cosine (below).
  EXPECT_EQ(width(kNaN), 0.0f);
  EXPECT_EQ(waveform(kNaN), kLfoCosine);
  EXPECT_EQ(waveform(0.7f), kLfoFallingSaw);
}

TEST(WendlePan, WeightsAndMirror) {
  const struct {
    float h;
    float w;
    float left;
    float right;
  } cases[] = {{0.5f, 0.5f, 0.8f, -0.3f},  {0.2f, 0.5f, 0.8f, -0.3f}, {0.7f, -0.5f, 0.8f, -0.3f},
               {0.4f, 0.0f, 0.8f, -0.3f},  {0.9f, 0.25f, -0.6f, 0.1f}};
  for (const auto& c : cases) {
    // Worked case h 0, w 0.5: θ = 0, a = 1, b = 0. Then l = 0.8·1 = 0.8 and r = 1·0·(−0.3) + 0 =
    // 0. At w −0.5 the weights swap and each output takes only the other channel.
    const double theta = c.h * 1.5707963267948966;
    const double a = 0.5 + c.w;
    const double b = 0.5 - c.w;
    float l = c.left;
    float r = c.right;
    pan(l, r, c.h, c.w);
    EXPECT_NEAR(l, a * std::cos(theta) * c.left + b * std::sin(theta) * c.right, 1e-6) << c.h << " " << c.w;
    EXPECT_NEAR(r, a * std::sin(theta) * c.right + b * std::cos(theta) * c.left, 1e-6) << c.h << " " << c.w;
  }
  // The ends of the sweep at full width: only the left, then only the right.
  float l = 0.8f;
  float r = -0.3f;
  pan(l, r, 0.0f, 0.5f);
  EXPECT_EQ(l, 0.8f);
  EXPECT_EQ(r, 0.0f);
}

TEST(WendlePan, CentredWidthGivesOneMonoMix) {
  test::Noise noise;
  for (int n = 0; n < 5000; ++n) {
    float l = noise.next();
    float r = noise.next();
    // At w 0, a = b = 0.5, so both outputs equal 0.5·(cos θ·L + sin θ·R). The exact ASSERT_EQ also
    // requires pan to round both sums the same way.
    pan(l, r, static_cast<float>(n) / 5000.0f, 0.0f);
    ASSERT_EQ(l, r) << n;
  }
}

// A mono input keeps its power at every point of the sweep.
TEST(WendlePan, MonoInputKeepsItsPower) {
  for (int step = 0; step <= 100; ++step) {
    float l = 0.5f;
    float r = 0.5f;
    pan(l, r, static_cast<float>(step) / 100.0f, 0.5f);
    // With l = r = 0.5 at full width, l = 0.5 cos θ and r = 0.5 sin θ, so l² + r² = 0.25 at every
    // step.
    EXPECT_NEAR(l * l + r * r, 0.25f, 1e-6f) << step;
  }
}

// Right after a restart the unipolar cosine is at its top: the sound starts
// fully on the right, then moves left.
TEST(Wendle, RestartStartsOnTheRight) {
  SoftenedLfo osc;
  ParamSmoother softener;
  // These frames move the phase away from its start, so the restart below has something to undo.
  for (int n = 0; n < 1234; ++n) osc.next(kLfoCosine, 3.0f, softener);
  osc.restart();
  float l = 0.6f;
  float r = 0.6f;
  pan(l, r, osc.next(waveform(0.0f), rateHz(0.5f, false, k120In4), softener), width(1.0f));
  // NEAR rather than EQ, because cos of a float π/2 is not exactly zero.
  EXPECT_NEAR(l, 0.0f, 1e-7f);
  EXPECT_EQ(r, 0.6f);
  // After these frames the sweep has left its top: the left gains level and the right loses it.
  for (int n = 0; n < 4410; ++n) osc.next(kLfoCosine, rateHz(0.5f, false, k120In4), softener);
  l = r = 0.6f;
  pan(l, r, osc.next(kLfoCosine, rateHz(0.5f, false, k120In4), softener), width(1.0f));
  EXPECT_GT(l, 0.1f);
  EXPECT_LT(r, 0.6f);
}

}  // namespace
}  // namespace hv::wendle
