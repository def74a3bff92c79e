/*
 * Maps the stored rate to a synced note division or a free frequency.
 */
#include "effects/tremolo/Laws.h"

#include <cstddef>

namespace hv::tremolo {

const NoteDivision& rateDivision(float v) {
  const int32_t i = divisionIndex(heldUnit(v, kDefaultRate), kDivisionCount, kDivisionStep);
  return kRateDivisions[static_cast<size_t>(kFirstDivision + i)];
}

float rateHz(float v, bool sync, HostTempo tempo) {
  if (sync) return divisionRateHz(rateDivision(v), tempo);
  const float held = heldUnit(v, kDefaultRate);
  // Free rate: 0 gives 0.5 Hz, 0.5 gives 5.375 Hz, 1 gives 20 Hz.
  return held * held * 19.5f + 0.5f;
}

}  // namespace hv::tremolo
