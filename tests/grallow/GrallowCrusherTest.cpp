/*
 * Tests the Grallow's crusher from its parts upward: saturating float-to-integer truncation, the
 * mappings from Crush to bit depth and from Decimate to a hold factor, the hold length scaled by
 * the sample rate, and the quantiser built on truncation. SampleHold is driven frame by frame with
 * chosen hold lengths to check its counter: capture, hold, pass-through, shortening and clearing.
 * BitCrusher is then checked as quantising each frame before the hold captures it, with NaN and
 * infinities on either channel still giving finite output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "effects/grallow/BitCrusher.h"
#include "effects/grallow/Parameters.h"

namespace hv::grallow {
namespace {

// Used to check that non-finite values saturate instead of reaching the integer conversion
// unbounded.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Truncation runs toward zero (±1.9 gives ±1) and NaN gives 0; 2147483520 is exact in a float,
// while 2147483648 is one past INT32_MAX and clamps to it.
TEST(GrallowLaws, TruncationSaturates) {
  const std::pair<float, int32_t> cases[] = {
      {1.9f, 1},          {-1.9f, -1},         {0.0f, 0},           {kNaN, 0},
      {2147483520.0f, 2147483520},             {-2147483648.0f, INT32_MIN},
      {2147483648.0f, INT32_MAX},              {3e9f, INT32_MAX},   {-3e9f, INT32_MIN},
      {kInf, INT32_MAX},  {-kInf, INT32_MIN}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(truncated(x), expected) << x;
}

TEST(GrallowLaws, BitDepthAndHoldFactor) {
  // Any Crush above 0 loses at least one bit (1e-6 already gives 15), and the top of the range
  // stops at 1 bit, never 0.
  const std::pair<float, int32_t> depths[] = {{0.0f, 16}, {1e-6f, 15}, {0.06f, 15}, {0.5f, 8},
                                              {0.99f, 1}, {1.0f, 1}};
  for (const auto& [v, n] : depths) EXPECT_EQ(bitDepth(v), n) << v;
  // The factor never drops below 1: Decimate 0.01 still gives 1, and 1.0 gives 64.
  const std::pair<float, int32_t> factors[] = {{0.0f, 1}, {0.01f, 1}, {0.5f, 32}, {0.99f, 63}, {1.0f, 64}};
  for (const auto& [v, k] : factors) EXPECT_EQ(decimationFactor(v), k) << v;
}

// Each row: the rate, the factor and the frames a captured sample is held.
TEST(GrallowLaws, HoldLengthFollowsTheRate) {
  struct Row {
    float rate;
    int32_t factor;
    int32_t frames;
  };
  // A factor of 1 at 22050 Hz gives 0 frames, which SampleHold treats like 1 (pass-through);
  // higher rates lengthen the hold, e.g. 64 at 192 kHz gives 278 and 64 at 32 kHz gives 46.
  const Row rows[] = {{22050.0f, 1, 0},   {44100.0f, 1, 1},   {48000.0f, 1, 1},  {88200.0f, 1, 2},
                      {96000.0f, 1, 2},   {44100.0f, 64, 64}, {22050.0f, 64, 32}, {192000.0f, 64, 278},
                      {32000.0f, 64, 46}};
  for (const Row& row : rows) {
    BitCrusher crusher;
    crusher.setSampleRate(row.rate);
    EXPECT_EQ(holdLength(row.factor, crusher.rateRatio), row.frames) << row.rate << ", " << row.factor;
  }
}

TEST(GrallowLaws, QuantiserTruncatesToTheStepsOfTheBitDepth) {
  struct Row {
    float crush;
    float x;
    float expected;
  };
  // Worked rows: at 16 bits 0.3 × 65536 = 19660.8 truncates to 19660; at 8 bits -0.3 × 256 = -76.8
  // truncates toward zero to -76; at 1 bit 0.49 × 2 = 0.98 truncates to 0, hence the dead zone.
  const Row rows[] = {
      {0.0f, 0.3f, 19660.0f / 65536.0f},
      {0.0f, 1.0f / 65536.0f, 1.0f / 65536.0f},
      {0.0f, 0.9f / 65536.0f, 0.0f},
      {0.01f, 3.0f / 65536.0f, 1.0f / 32768.0f},
      {0.5f, -0.3f, -76.0f / 256.0f},
      // One bit: the dead zone from -0.5 to +0.5, then the halves.
      {1.0f, 0.49f, 0.0f},
      {1.0f, -0.49f, 0.0f},
      {1.0f, 0.5f, 0.5f},
      {1.0f, -0.99f, -0.5f},
      {1.0f, 1.0f, 1.0f},
      // Saturated: NaN is silence, infinity full range of the conversion.
      {0.0f, kNaN, 0.0f},
      {0.0f, kInf, 32768.0f},
      {0.0f, -kInf, -32768.0f},
  };
  // Infinity saturates to INT32_MAX, which over the 16-bit scale of 65536 reads as 32768.
  for (const Row& row : rows) {
    EXPECT_EQ(quantised(row.x, quantiserScale(bitDepth(row.crush))), row.expected)
        << row.x << " at Crush " << row.crush;
  }
}

// Frame i feeds i+1 on the left and its negative on the right; the check confirms both channels
// are captured and held together.
std::vector<float> holdRun(SampleHold& hold, const std::vector<int32_t>& lengths) {
  std::vector<float> out;
  for (size_t i = 0; i < lengths.size(); ++i) {
    float left = static_cast<float>(i + 1);
    float right = -left;
    hold.process(left, right, lengths[i]);
    EXPECT_EQ(right, -left);
    out.push_back(left);
  }
  return out;
}

// With length 4, frames 1, 5 and 9 are captured and each is repeated until the next capture.
TEST(GrallowHold, CapturesEveryTthFrameAndDiscardsTheOthers) {
  SampleHold hold;
  EXPECT_EQ(holdRun(hold, {4, 4, 4, 4, 4, 4, 4, 4, 4}),
            (std::vector<float>{1, 1, 1, 1, 5, 5, 5, 5, 9}));
  // Without a hold the frames pass and the counter stands.
  const int32_t counter = hold.counter;
  EXPECT_EQ(holdRun(hold, {1, 0, 1}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(hold.counter, counter);
}

// Twenty frames at length 64 leave the counter far above the new length 2; the hold must end at
// once rather than wait for the counter to reach 64.
TEST(GrallowHold, ShorteningAHoldMidwayNeverFreezesIt) {
  SampleHold hold;
  std::vector<int32_t> lengths(20, 64);
  lengths.insert(lengths.end(), 6, 2);
  const std::vector<float> out = holdRun(hold, lengths);
  // Frames 1..20 hold the first sample; the shortened hold ends on frame 21,
  // then captures on every second frame.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(out[i], 1.0f) << i;
  EXPECT_EQ(out[21], 22.0f);
  EXPECT_EQ(out[22], 22.0f);
  EXPECT_EQ(out[23], 24.0f);
  EXPECT_EQ(out[25], 26.0f);
}

// After clear the next frame captures again, so the values restart at 1 and the fourth frame
// captures 4.
TEST(GrallowHold, StartsClearAndClearingRestartsIt) {
  SampleHold fresh;
  EXPECT_EQ(fresh.counter, 0);
  EXPECT_EQ(fresh.heldLeft, 0.0f);
  EXPECT_EQ(fresh.heldRight, 0.0f);
  EXPECT_EQ(holdRun(fresh, {3, 3}), (std::vector<float>{1, 1}));
  fresh.clear();
  EXPECT_EQ(holdRun(fresh, {3, 3, 3, 3}), (std::vector<float>{1, 1, 1, 4}));
}

TEST(GrallowCrusher, QuantisesBeforeItHoldsAndStaysFiniteAtLowRates) {
  for (float rate : {22050.0f, 32000.0f, 96000.0f}) {
    BitCrusher crusher;
    crusher.setSampleRate(rate);
    // The expected capture period for Decimate 0.3 at this rate; frames where i is a multiple of
    // it capture.
    const int32_t t = holdLength(decimationFactor(0.3f), crusher.rateRatio);
    float held = 0.0f;
    for (int i = 0; i < 5000; ++i) {
      const float x = std::sin(static_cast<float>(i) * 0.01f);
      float left = i == 777 ? kNaN : x;
      float right = i == 1234 ? -kInf : -x;
      // Crush 0.7 and Decimate 0.3; the expectation below uses 5 bits for these settings.
      crusher.process(left, right, 0.7f, 0.3f);
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << rate << " at " << i;
      // A NaN captured at frame 777 quantises to 0 and is held as silence; the -infinity on the
      // right at 1234 must not disturb the left.
      if (i % t == 0) held = quantised(i == 777 ? kNaN : x, quantiserScale(5));
      ASSERT_EQ(left, held) << rate << " at " << i;
    }
  }
}

}  // namespace
}  // namespace hv::grallow
