// The Tremolo's gain through its entry, at every frame: Depth between its
// ends, the square and the falling saw through the 40 ms softener, and the
// softener's time on the square's edges.
#include <cmath>
#include <vector>

#include "effects/tremolo/Parameters.h"
#include "tests/support/ModulationChecks.h"
#include "tests/support/ShapedLfoModel.h"

namespace hv::tremolo {
namespace {

using test::oscillator;
using test::Shape;
using test::shapeValue;
using test::smootherCoefficient;
using test::softened;

// The gain at every frame of a steady input: with d = (Depth - 0.5) · 2 it
// is 1 - (1 - h) d for d > 0, swinging between 1 - d and 1 with the
// oscillator, and 1 + d h for d < 0, between 1 and 1 - |d| against it; h
// the cosine as it is, the square and the falling saw softened. At Rate v
// the oscillator runs at v² · 19.5 + 0.5 Hz. (In single precision the
// softener stalls up to a few hundred-thousandths short of the square's top.)
TEST(TremoloAudio, GainFollowsTheShapeBetweenTheDepthsEnds) {
  const struct {
    float rate;
    Shape shape;
    float rateValue;
    float depth;
  } cases[] = {
      {44100.0f, Shape::Sine, 0.2f, 0.75f},  {48000.0f, Shape::Sine, 0.3f, 0.25f},
      {22050.0f, Shape::Sine, 0.25f, 0.9f},  {96000.0f, Shape::Sine, 0.1f, 0.1f},
      {44100.0f, Shape::Sine, 0.2f, 0.6f},   {44100.0f, Shape::Square, 0.3f, 1.0f},
      {96000.0f, Shape::Square, 0.4f, 0.3f}, {48000.0f, Shape::Saw, 0.35f, 1.0f},
      {22050.0f, Shape::Saw, 0.2f, 0.0f},    {44100.0f, Shape::Saw, 0.3f, 0.65f},
  };
  for (const auto& c : cases) {
    test::HostRig rig(
        HV_TREMOLO_PLUGIN,
        {.rate = c.rate, .values = {{kShape, shapeValue(c.shape)}, {kRate, c.rateValue}, {kDepth, c.depth}}});
    ASSERT_TRUE(rig.loaded());
    const size_t frames = static_cast<size_t>(c.rate);
    const float hz = c.rateValue * c.rateValue * 19.5f + 0.5f;
    const auto h = softened(c.shape, oscillator(c.shape, hz, c.rate, frames), c.rate);
    const double d = (c.depth - 0.5) * 2.0;
    const test::Channels out = rig.run(std::vector<float>(frames, 1.0f));
    for (size_t n = 0; n < frames; ++n) {
      const double gain = d < 0.0 ? 1.0 + d * h[n] : 1.0 - (1.0 - h[n]) * d;
      ASSERT_NEAR(out.first[n], gain, 5e-5) << c.rate << " Hz, shape " << static_cast<int>(c.shape) << ", Depth "
                                            << c.depth << ", frame " << n;
      ASSERT_EQ(out.second[n], out.first[n]) << n;
    }
  }
}

// The square's edges are softened by the 40 ms smoother, at every rate:
// from the first frame after an edge the gain has covered 1 - c^(k+1) of
// the step by its k-th frame, c = exp(-2π / (rate · 40 ms)), so 63 % after
// 40 ms / 2π, about 6.4 ms. The edges are found in the output (at Depth 1
// the gain is the softened square), the falling one after a second at
// 0.5 Hz and the rising one a second later (to the few milliseconds by
// which the oscillator's single-precision phase drifts in two seconds).
TEST(TremoloAudio, SquareEdgesSettleWithTheFortyMillisecondTime) {
  for (float rate : {22050.0f, 44100.0f, 96000.0f}) {
    test::HostRig rig(HV_TREMOLO_PLUGIN,
                      {.rate = rate, .values = {{kShape, shapeValue(Shape::Square)}, {kRate, 0.0f}, {kDepth, 1.0f}}});
    ASSERT_TRUE(rig.loaded());
    const auto gain = rig.run(std::vector<float>(static_cast<size_t>(2.2 * rate), 1.0f)).first;
    const double c = smootherCoefficient(rate);
    const double timeConstant = rate * 0.04 / (2.0 * M_PI);
    const size_t settled = static_cast<size_t>(6.0 * timeConstant);

    size_t falls = 1;
    while (falls < gain.size() && gain[falls] == 1.0f) ++falls;
    EXPECT_NEAR(static_cast<double>(falls) / rate, 1.0, 5e-3) << rate;
    size_t rises = falls + 1;
    while (rises < gain.size() && gain[rises] <= gain[rises - 1]) ++rises;
    EXPECT_NEAR(static_cast<double>(rises) / rate, 2.0, 5e-3) << rate;
    ASSERT_LT(rises + settled, gain.size()) << rate;

    const size_t oneTime = static_cast<size_t>(std::lround(timeConstant)) - 1;
    EXPECT_NEAR(gain[falls + oneTime], std::exp(-1.0), 2e-3) << rate;
    EXPECT_NEAR(gain[rises + oneTime], 1.0 - std::exp(-1.0), 2e-3) << rate;
    for (size_t k = 0; k < settled; ++k) {
      const double left = std::pow(c, static_cast<double>(k + 1));
      ASSERT_NEAR(gain[falls + k], left, 1e-5) << rate << " falling, frame " << k;
      ASSERT_NEAR(gain[rises + k], 1.0 - left, 1e-5) << rate << " rising, frame " << k;
    }
  }
}

}  // namespace
}  // namespace hv::tremolo
