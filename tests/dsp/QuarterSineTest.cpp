#include <gtest/gtest.h>

#include <cmath>

#include "dsp/QuarterSine.h"

namespace hv {
namespace {

// Within about one unit in the last place over the whole quarter turn, and
// exact at both ends.
TEST(QuarterSine, SineOfAQuarterTurn) {
  double worst = 0.0;
  for (int i = 0; i <= 200000; ++i) {
    const float u = static_cast<float>(i) / 200000.0f;
    worst = std::fmax(worst, std::fabs(sinQuarterTurn(u) - std::sin(static_cast<double>(u) * M_PI / 2.0)));
  }
  EXPECT_LT(worst, 1.2e-7);
  EXPECT_EQ(sinQuarterTurn(0.0f), 0.0f);
  EXPECT_EQ(sinQuarterTurn(1.0f), 1.0f);
}

// Over a whole turn, within the precision of the phase itself (a unit in
// the last place of 2pi is 4.8e-7); exact at the start of the turn.
TEST(QuarterSine, CosineAndSineOfAPhase) {
  double worstCos = 0.0;
  double worstSin = 0.0;
  for (int i = 0; i < 400000; ++i) {
    const float phase = static_cast<float>(i) * (6.2831853f / 400000.0f);
    worstCos = std::fmax(worstCos, std::fabs(cosOfPhase(phase) - std::cos(static_cast<double>(phase))));
    worstSin = std::fmax(worstSin, std::fabs(sinOfPhase(phase) - std::sin(static_cast<double>(phase))));
  }
  EXPECT_LT(worstCos, 4.5e-7);
  EXPECT_LT(worstSin, 4.5e-7);
  EXPECT_EQ(cosOfPhase(0.0f), 1.0f);
  EXPECT_EQ(sinOfPhase(0.0f), 0.0f);
  EXPECT_EQ(cosOfPhase(std::nextafter(6.2831855f, 0.0f)), 1.0f);
}

}  // namespace
}  // namespace hv
