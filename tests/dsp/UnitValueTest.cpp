/*
 * Checks that heldUnit clamps stored values into 0 to 1, infinities included, and returns its
 * fallback, 0.8 here, for NaN.
 */
#include "dsp/UnitValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace hv {
namespace {

TEST(UnitValue, HoldsStoredValuesToTheUnitRange) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    float held;
  } cases[] = {{0.0f, 0.0f},   {0.37f, 0.37f}, {1.0f, 1.0f},  {1.5f, 1.0f},
               {-0.25f, 0.0f}, {kInf, 1.0f},   {-kInf, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.8f}};
  for (const auto& c : cases) EXPECT_EQ(heldUnit(c.stored, 0.8f), c.held) << c.stored;
}

}  // namespace
}  // namespace hv
