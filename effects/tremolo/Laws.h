// The tremolo's parameter laws, shared by its audio path and its texts.
// Single precision; every law reads its stored value held to 0..1, a NaN as
// the parameter's default.
#pragma once

#include <cstdint>

#include "dsp/HostTempo.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"
#include "dsp/UnitValue.h"

namespace hv::tremolo {

constexpr float kDefaultShape = 0.0f;
constexpr float kDefaultRate = 0.0f;
constexpr float kDefaultDepth = 0.5f;

// Synced, the rate knob spans "2/1" to "1/32T" of kRateDivisions.
constexpr int32_t kFirstDivision = 6;
constexpr int32_t kDivisionCount = 20;
constexpr float kDivisionStep = 0.05f;

// Cosine ("Sine"), square or falling saw.
inline int32_t waveform(float v) { return lfoWaveformForShape(heldUnit(v, kDefaultShape)); }

// The note value that a synced rate knob at v picks.
const NoteDivision& rateDivision(float v);

// Free v^2 * 19.5 + 0.5 Hz, synced from rateDivision; not smoothed.
float rateHz(float v, bool sync, HostTempo tempo);

// Target of the depth smoother: -1 .. +1, 0 at the knob's centre.
inline float depth(float v) { return (heldUnit(v, kDefaultDepth) - 0.5f) * 2.0f; }

}  // namespace hv::tremolo
