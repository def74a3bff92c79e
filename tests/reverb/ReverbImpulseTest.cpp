// The Reverb's impulse response through its entry against figures worked
// out apart from its code (reverb_impulse.py): the direct share and every
// early reflection of both lines, for an impulse on each input, pin the
// reflections' input weights and tap gains; the tank's first answers pin
// the diffusers, its taps and the second diffusion; its passes after the
// cross-feed pin which half feeds which and the decay that Damping sets.
#include <cmath>
#include <vector>

#include "effects/reverb/Parameters.h"
#include "tests/reverb/ReverbImpulseFigures.h"
#include "tests/support/HostRig.h"

namespace hv::reverb {
namespace {

TEST(ReverbImpulse, MatchesTheWorkedFiguresFrameByFrame) {
  for (const impulse::Case& c : impulse::kCases) {
    SCOPED_TRACE(c.name);
    test::HostRig rig(HV_REVERB_PLUGIN, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kLowCut, c.lowCut);
    rig.set(kHighCut, c.highCut);
    rig.set(kRoomsize, c.roomsize);
    rig.set(kDamping, c.damping);
    rig.set(kWidth, c.width);
    rig.set(kDensity, c.density);
    rig.set(kMix, 1.0f);
    rig.silence(impulse::kSettleFrames);
    std::vector<float> left(impulse::kFrames, 0.0f);
    std::vector<float> right(impulse::kFrames, 0.0f);
    left[0] = impulse::kLeftImpulse;
    right[impulse::kRightImpulseFrame] = impulse::kRightImpulse;
    const test::Channels out = rig.run(left, right);
    ASSERT_EQ(out.first.size(), left.size());

    // The figures are worked out in double precision; the reverb's single
    // precision stays within a few millionths of a percent of its peak.
    constexpr float kTolerance = 2e-7f;
    // One finding per window: its frame furthest from the figures.
    size_t figure = 0;
    for (const impulse::Window& window : impulse::kWindows) {
      float worst = 0.0f;
      int worstFrame = window.first;
      const char* worstSide = "left";
      for (int n = window.first; n < window.first + window.count; ++n, figure += 2) {
        const auto frame = static_cast<size_t>(n);
        const float leftMiss = std::fabs(out.first[frame] - c.figures[figure]);
        const float rightMiss = std::fabs(out.second[frame] - c.figures[figure + 1]);
        if (std::fmax(leftMiss, rightMiss) > worst) {
          worst = std::fmax(leftMiss, rightMiss);
          worstFrame = n;
          worstSide = leftMiss >= rightMiss ? "left" : "right";
        }
      }
      EXPECT_LE(worst, kTolerance) << "frames " << window.first << " to " << window.first + window.count - 1
                                   << ": " << worstSide << " misses by " << worst << " at frame " << worstFrame;
    }
  }
}

}  // namespace
}  // namespace hv::reverb
