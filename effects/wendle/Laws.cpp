/*
 * Maps the Rate knob's stored value to a synced note value or to a free rate in Hz.
 */
#include "effects/wendle/Laws.h"

#include <cstddef>

namespace hv::wendle {

const NoteDivision& rateDivision(float v) {
  const int32_t i = divisionIndex(heldUnit(v, kDefaultRate), kDivisionCount, kDivisionStep);
  return kRateDivisions[static_cast<size_t>(i)];
}

float rateHz(float v, bool sync, HostTempo tempo) {
  if (sync) return divisionRateHz(rateDivision(v), tempo);
  const float held = heldUnit(v, kDefaultRate);
  // Example: 0.5 gives 0.25 * 9.9 + 0.1 = 2.575 Hz.
  return held * held * 9.9f + 0.1f;
}

}  // namespace hv::wendle
