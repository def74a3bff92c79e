// The reverb's parameter laws, shared by its audio path and its texts. Single
// precision; each takes the stored value v (0..1).
#pragma once

#include <cmath>
#include <cstdint>

#include "dsp/HostTempo.h"
#include "dsp/KeyHighPass.h"
#include "dsp/TempoSync.h"

namespace hv::reverb {

// Synced predelays: the first eleven delay divisions, "1/32T" to "1/4".
constexpr int32_t kPredelayDivisionCount = 11;
constexpr float kPredelayDivisionStep = 0.09090909f;

inline int32_t predelayDivision(float v) {
  return divisionIndex(v, kPredelayDivisionCount, kPredelayDivisionStep);
}

inline float freePredelayMs(float v) { return v * v * 1000.0f; }

// Free: v^2 * 1000 ms; synced: the note value's length at the host's tempo.
inline float notePredelayMs(float v, bool sync, HostTempo tempo) {
  if (!sync) return freePredelayMs(v);
  return divisionMs(kDelayDivisions[static_cast<size_t>(predelayDivision(v))], tempo);
}

// Low Cut is the shared law lowCutHz: v^2 * 1990 + 10 Hz.
inline float highCutHz(float v) { return v * v * 19000.0f + 1000.0f; }

// The engine's decay setting: Damping 0 gives the longest tail. A stored
// value outside 0..1 is held to it (NaN reads as the default 0.5), so no
// preset can raise the tank's feedback above its top.
inline float decayInput(float damping) {
  if (std::isnan(damping)) return 0.5f;
  const float held = damping < 0.0f ? 0.0f : (damping > 1.0f ? 1.0f : damping);
  return 1.0f - held;
}

// Width and Density reach the engine through their smoothers; the engine's
// width spans 0..0.5.
inline float engineWidth(float smoothedWidth) { return smoothedWidth * 0.5f; }

}  // namespace hv::reverb
