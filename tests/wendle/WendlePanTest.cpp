// The Wendle's pan through its entry, at every frame: the angle that each
// shape of the oscillator gives, and the Width's blend of the pan with its
// mirror between the ends.
#include <cmath>
#include <vector>

#include "effects/wendle/Parameters.h"
#include "tests/support/ModulationChecks.h"
#include "tests/support/ShapedLfoModel.h"

namespace hv::wendle {
namespace {

using test::oscillator;
using test::Shape;
using test::shapeValue;
using test::softened;

// At full Width a steady mono input comes out as cos θ on the left and
// sin θ on the right: the angle θ = h · π / 2 follows the oscillator h in
// proportion, whatever its shape (the cosine as it is, the square and the
// falling saw softened). At Rate v it runs at v² · 9.9 + 0.1 Hz.
TEST(WendleAudio, PanAngleFollowsTheShape) {
  const struct {
    float rate;
    Shape shape;
    float rateValue;
  } cases[] = {
      {44100.0f, Shape::Sine, 0.3f},   {96000.0f, Shape::Sine, 0.6f}, {48000.0f, Shape::Square, 0.4f},
      {22050.0f, Shape::Square, 0.3f}, {22050.0f, Shape::Saw, 0.4f},  {44100.0f, Shape::Saw, 0.55f},
  };
  for (const auto& c : cases) {
    test::HostRig rig(
        HV_WENDLE_PLUGIN,
        {.rate = c.rate, .values = {{kShape, shapeValue(c.shape)}, {kRate, c.rateValue}, {kWidth, 1.0f}}});
    ASSERT_TRUE(rig.loaded());
    const size_t frames = static_cast<size_t>(c.rate);
    const float hz = c.rateValue * c.rateValue * 9.9f + 0.1f;
    const auto h = softened(c.shape, oscillator(c.shape, hz, c.rate, frames), c.rate);
    const test::Channels out = rig.run(std::vector<float>(frames, 1.0f));
    for (size_t n = 0; n < frames; ++n) {
      const double angle = std::atan2(static_cast<double>(out.second[n]), static_cast<double>(out.first[n]));
      ASSERT_NEAR(angle, h[n] * M_PI / 2.0, 1e-4) << c.rate << " Hz, shape " << static_cast<int>(c.shape) << ", frame "
                                                  << n;
    }
  }
}

// With w = Width - 0.5, the left output is (0.5 + w) cos θ · L +
// (0.5 - w) sin θ · R and the right (0.5 + w) sin θ · R + (0.5 - w) cos θ · L.
// So a left input alone comes out as A cos θ and B cos θ, a right input alone
// as B sin θ and A sin θ, and at every frame A = 0.5 + w and B = 0.5 - w
// follow from the two: A² = left(L)² + right(R)², B² = right(L)² + left(R)²,
// wherever the pan stands.
TEST(WendleAudio, WidthBlendsThePanWithItsMirrorBetweenTheEnds) {
  const struct {
    float rate;
    float width;
    Shape shape;
  } cases[] = {
      {44100.0f, 0.75f, Shape::Sine}, {48000.0f, 0.25f, Shape::Saw}, {22050.0f, 0.9f, Shape::Square},
      {96000.0f, 0.6f, Shape::Sine},  {44100.0f, 0.1f, Shape::Sine},
  };
  for (const auto& c : cases) {
    const test::Settings settings = {{kShape, shapeValue(c.shape)}, {kRate, 0.8f}, {kWidth, c.width}};
    test::HostRig fromLeft(HV_WENDLE_PLUGIN, {.rate = c.rate, .values = settings});
    test::HostRig fromRight(HV_WENDLE_PLUGIN, {.rate = c.rate, .values = settings});
    ASSERT_TRUE(fromLeft.loaded() && fromRight.loaded());
    const size_t frames = static_cast<size_t>(0.5 * c.rate);
    const std::vector<float> one(frames, 1.0f);
    const std::vector<float> none(frames, 0.0f);
    const test::Channels left = fromLeft.run(one, none);
    const test::Channels right = fromRight.run(none, one);
    const double a = c.width;
    const double b = 1.0 - c.width;
    for (size_t n = 0; n < frames; ++n) {
      ASSERT_NEAR(std::hypot(left.first[n], right.second[n]), a, 1e-6) << c.rate << " " << c.width << " " << n;
      ASSERT_NEAR(std::hypot(left.second[n], right.first[n]), b, 1e-6) << c.rate << " " << c.width << " " << n;
    }
  }
}

}  // namespace
}  // namespace hv::wendle
