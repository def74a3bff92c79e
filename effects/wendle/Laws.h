// The auto panner's parameter laws, shared by its audio path and its texts.
// Single precision; every law reads its stored value held to 0..1, a NaN as
// the parameter's default.
#pragma once

#include <cstdint>

#include "dsp/HostTempo.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"
#include "dsp/UnitValue.h"

namespace hv::wendle {

constexpr float kDefaultRate = 0.0f;
constexpr float kDefaultWidth = 0.5f;
constexpr float kDefaultShape = 0.0f;

// Synced, the rate knob spans "8/1" to "1/8" of kRateDivisions.
constexpr int32_t kDivisionCount = 19;
constexpr float kDivisionStep = 0.05263158f;

// Cosine ("Sine"), square or falling saw.
inline int32_t waveform(float v) { return lfoWaveformForShape(heldUnit(v, kDefaultShape)); }

// The note value that a synced rate knob at v picks.
const NoteDivision& rateDivision(float v);

// Free v^2 * 9.9 + 0.1 Hz, synced from rateDivision; not smoothed.
float rateHz(float v, bool sync, HostTempo tempo);

// Target of the width smoother: -0.5 .. +0.5, 0 (mono) at the knob's centre.
inline float width(float v) { return heldUnit(v, kDefaultWidth) - 0.5f; }

}  // namespace hv::wendle
