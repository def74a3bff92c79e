// The memo gives exactly the law's result and runs the law only when the
// argument's bits change.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "dsp/MemoizedLaw.h"

namespace hv {
namespace {

TEST(MemoizedLaw, RunsTheLawOnlyForANewArgument) {
  int calls = 0;
  const auto law = [&calls](float x) {
    ++calls;
    return std::exp(x);
  };
  MemoizedLaw memo;
  const struct {
    float argument;
    int callsAfter;
  } steps[] = {
      {0.0f, 1}, {0.0f, 1}, {0.5f, 2}, {0.5f, 2}, {-0.0f, 3},  // -0 has other bits
      {NAN, 4},  {NAN, 4},  {0.5f, 5}, {INFINITY, 6},
  };
  for (const auto& step : steps) {
    const float result = memo(step.argument, law);
    EXPECT_EQ(std::bit_cast<uint32_t>(result), std::bit_cast<uint32_t>(std::exp(step.argument)))
        << step.argument;
    EXPECT_EQ(calls, step.callsAfter) << step.argument;
  }
  memo.clear();
  memo(INFINITY, law);
  EXPECT_EQ(calls, 7);
}

}  // namespace
}  // namespace hv
