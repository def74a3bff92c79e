#include "dsp/MemoizedNoteDelay.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace hv {
namespace {

// Every change of the value, Sync, the tempo or the denominator gives
// noteDelayMs's result, bit for bit, also after a run of equal arguments.
TEST(MemoizedNoteDelay, FollowsEveryArgumentExactly) {
  struct Call {
    float value;
    bool sync;
    HostTempo tempo;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  MemoizedNoteDelay memo;
  for (const Call c : {Call{0.6f, true, {120.0f, 4}}, Call{0.6f, true, {120.0f, 4}}, Call{0.6f, true, {121.0f, 4}},
                       Call{0.6f, true, {121.0f, 8}}, Call{0.6f, false, {121.0f, 8}}, Call{0.3f, false, {121.0f, 8}},
                       Call{0.3f, true, {121.0f, 8}}, Call{nan, true, {121.0f, 8}}, Call{nan, true, {121.0f, 8}},
                       Call{0.0f, true, {-60.0f, 4}}, Call{-0.0f, true, {-60.0f, 4}}}) {
    const float expected = noteDelayMs(c.value, c.sync, c.tempo);
    EXPECT_EQ(std::bit_cast<uint32_t>(memo(c.value, c.sync, c.tempo)), std::bit_cast<uint32_t>(expected))
        << c.value << " " << c.sync << " " << c.tempo.tempo << "/" << c.tempo.denominator;
  }
}

}  // namespace
}  // namespace hv
