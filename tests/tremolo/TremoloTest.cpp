/*
 * Checks the Tremolo's pieces without a host: the Rate texts, the laws turning knob values into
 * rate, depth and shape, the gain rule, and a Voice that chains them as the effect does. Each
 * Voice frame takes the oscillator's value through its softener, glides the signed depth, then
 * forms the gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/TextFormat.h"
#include "dsp/SoftenedLfo.h"
#include "effects/tremolo/Formatters.h"
#include "effects/tremolo/Gain.h"
#include "effects/tremolo/Laws.h"

namespace hv::tremolo {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr HostTempo k120In4{120.0f, 4};

TEST(TremoloLaws, RateTexts) {
  const struct {
    float value;
    bool sync;
    const char* text;
  } cases[] = {{0.0f, false, "0.500 Hz"}, {0.3f, false, "2.255 Hz"},  {0.5f, false, "5.375 Hz"},
               {1.0f, false, "20.000 Hz"}, {5.0f, false, "20.000 Hz"}, {0.0f, true, "2/1"},
               {0.27f, true, "1/2D"},      {0.52f, true, "1/4T"},      {1.0f, true, "1/32T"},
               {kNaN, true, "2/1"}};
  for (const auto& c : cases) {
    // Seeded with text so a formatter that wrote nothing fails the comparison.
    char text[kFormatterCapacity] = "untouched";
    formatTremoloRate(c.value, text, c.sync);
    EXPECT_STREQ(text, c.text) << c.value << " " << c.sync;
  }
}

TEST(TremoloLaws, Laws) {
  // Synced at 120 BPM in 4/4 the knob spans "2/1" (0.25 Hz) to "1/32T" (24 Hz).
  EXPECT_EQ(rateHz(0.0f, true, k120In4), 0.25f);
  EXPECT_NEAR(rateHz(1.0f, true, k120In4), 24.0f, 1e-4f);
  EXPECT_EQ(rateHz(0.0f, false, k120In4), 0.5f);
  EXPECT_EQ(rateHz(1.0f, false, k120In4), 20.0f);

  const struct {
    float value;
    float depth;
  } depths[] = {{0.5f, 0.0f}, {0.75f, 0.5f}, {0.25f, -0.5f}, {1.0f, 1.0f},
                {0.0f, -1.0f}, {3.0f, 1.0f}, {-3.0f, -1.0f}, {kNaN, 0.0f}};
  // Depth is 2v − 1 held to [−1, 1]: 0.75 gives 0.5, 3 gives 1, and NaN falls to 0, the centre.
  for (const auto& c : depths) EXPECT_EQ(depth(c.value), c.depth) << c.value;

  const struct {
    float value;
    int32_t waveform;
  } shapes[] = {{0.0f, kLfoCosine},   {0.29f, kLfoCosine}, {0.3f, kLfoSquare},     {0.59f, kLfoSquare},
                {0.6f, kLfoFallingSaw}, {2.0f, kLfoFallingSaw}, {-1.0f, kLfoCosine}, {kNaN, kLfoCosine}};
  for (const auto& c : shapes) EXPECT_EQ(waveform(c.value), c.waveform) << c.value;
}

TEST(TremoloGain, FollowsOrInvertsTheOscillator) {
  const struct {
    float h;
    float d;
    float gain;
  } cases[] = {{0.3f, 0.0f, 1.0f},   {0.0f, 1.0f, 0.0f},   {1.0f, 1.0f, 1.0f},   {0.25f, 1.0f, 0.25f},
               {0.25f, -1.0f, 0.75f}, {0.0f, -1.0f, 1.0f}, {1.0f, -1.0f, 0.0f},  {0.25f, 0.5f, 0.625f},
               {0.25f, -0.5f, 0.875f}};
  // Positive depth pulls the gain from 1 toward h and negative toward 1 − h: h 0.25 at d 0.5 gives
  // 1 − 0.5 × 0.75 = 0.625, at d −0.5 gives 1 − 0.5 × 0.25 = 0.875.
  for (const auto& c : cases) EXPECT_EQ(gain(c.h, c.d), c.gain) << c.h << " " << c.d;
}

// One tremolo voice as the effect runs it: oscillator, softener, depth glide.
struct Voice {
  SoftenedLfo osc;
  ParamSmoother softener;
  ParamSmoother depthGlide;

  float next(float shape, float rate, float depthValue) {
    const float h = osc.next(waveform(shape), rateHz(rate, false, k120In4), softener);
    return gain(h, depthGlide.process(depth(depthValue)));
  }
};

// Depth 1 with the cosine at 1 Hz: (1 + cos) / 2, from 1 down to 0 and back
// once per second (to the drift of a single-precision phase).
TEST(Tremolo, FullDepthCosineFollowsTheOscillator) {
  Voice voice;
  // The free law is 0.5 + 19.5 v² Hz, so v = √(0.5 / 19.5) gives 1 Hz.
  const float oneHertz = std::sqrt(0.5f / 19.5f);
  ASSERT_NEAR(rateHz(oneHertz, false, k120In4), 1.0f, 1e-6f);
  for (int n = 0; n <= 44100; ++n) {
    const float g = voice.next(0.0f, oneHertz, 1.0f);
    // Frames count at 44.1 kHz: frame 22050 is the bottom (0) and frame 44100 the top again.
    const double expected = 0.5 * (1.0 + std::cos(2.0 * 3.14159265358979 * n / 44100.0));
    ASSERT_NEAR(g, expected, 1e-3) << n;
  }
}

// The square at Depth 0 is the square at Depth 1 inverted, softened alike.
TEST(Tremolo, NegativeDepthInvertsTheSquare) {
  Voice full;
  Voice inverted;
  float largestStep = 0.0f;
  float previous = 1.0f;
  for (int n = 0; n < 3 * 44100; ++n) {
    // Shape 0.45 is the square; Rate 0.2 gives 0.5 + 19.5 × 0.04 = 1.28 Hz.
    const float up = full.next(0.45f, 0.2f, 1.0f);
    const float down = inverted.next(0.45f, 0.2f, 0.0f);
    ASSERT_NEAR(up + down, 1.0f, 1e-6f) << n;
    largestStep = std::fmax(largestStep, std::fabs(up - previous));
    previous = up;
  }
  EXPECT_LT(largestStep, 0.004f);
}

TEST(Tremolo, CentredDepthLeavesTheSignalAlone) {
  for (float shape : {0.0f, 0.4f, 0.9f}) {
    Voice voice;
    // Rate 1 is 20 Hz, and Depth 0.5 maps to depth 0, which must give exactly 1 for each shape.
    for (int n = 0; n < 20000; ++n) ASSERT_EQ(voice.next(shape, 1.0f, 0.5f), 1.0f) << shape << " " << n;
  }
}

}  // namespace
}  // namespace hv::tremolo
