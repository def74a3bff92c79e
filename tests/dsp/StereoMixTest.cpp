/*
 * Checks the stereo width and equal-power mix helpers on fixed sample pairs. Every case starts
 * from the same input, so only the control value differs.
 */
#include <gtest/gtest.h>

#include "dsp/EqualPowerMix.h"
#include "dsp/StereoWidth.h"

namespace hv {
namespace {

TEST(StereoWidth, KeepsSumsOrSwapsThePair) {
  struct Case {
    float width;
    float left;
    float right;
  };
  // From 0.8 and -0.2 the mid is 0.3 and the side 0.5. Width 0.5 keeps the pair, 0 leaves both at
  // the mid, -0.5 swaps them, and 0.25 halves the side to give 0.55 and 0.05.
  for (const Case c : {Case{0.5f, 0.8f, -0.2f}, Case{0.0f, 0.3f, 0.3f}, Case{-0.5f, -0.2f, 0.8f},
                       Case{0.25f, 0.55f, 0.05f}}) {
    float left = 0.8f;
    float right = -0.2f;
    applyWidth(left, right, c.width);
    EXPECT_FLOAT_EQ(left, c.left) << c.width;
    EXPECT_FLOAT_EQ(right, c.right) << c.width;
  }
}

TEST(EqualPowerMix, DryAtZeroEqualPowerAtHalfWetAtOne) {
  struct Case {
    float m;
    float dryGain;
    float wetGain;
  };
  EqualPowerMix mix;
  // 0.70710677 is the square root of one half. The repeated 0 after 1 checks that one reused
  // object comes back to the pure dry gains.
  for (const Case c : {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 0.70710677f, 0.70710677f},
                       Case{1.0f, 0.0f, 1.0f}, Case{0.0f, 1.0f, 0.0f}}) {
    float left = 0.5f;    // wet
    float right = -0.25f;
    mix.apply(left, right, 0.125f, 2.0f, c.m);
    EXPECT_NEAR(left, c.dryGain * 0.125f + c.wetGain * 0.5f, 1e-7f) << c.m;
    EXPECT_NEAR(right, c.dryGain * 2.0f + c.wetGain * -0.25f, 1e-7f) << c.m;
  }
  // At 0 the dry input passes exactly.
  float left = 0.3f;
  float right = 0.7f;
  mix.apply(left, right, 0.1f, 0.2f, 0.0f);
  EXPECT_EQ(left, 0.1f);
  EXPECT_EQ(right, 0.2f);
}

}  // namespace
}  // namespace hv
