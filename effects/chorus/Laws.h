// The chorus's parameter laws, shared by its audio path and its texts.
// Single precision; every law reads its stored value held to 0..1, a NaN as
// the parameter's default.
#pragma once

#include "dsp/HostTempo.h"
#include "dsp/UnitValue.h"

namespace hv::chorus {

constexpr float kDefaultRate = 0.070889f;
constexpr float kDefaultDelay = 0.5f;
constexpr float kDefaultRange = 0.5f;
constexpr float kDefaultDepth = 1.0f;

// Longest centre delay; the rings hold twice this, so a full sweep fits.
constexpr float kMaxDelayMs = 50.0f;

// The suite's LFO rate: free v^2 * 19.99 + 0.01 Hz, synced an entry of
// kRateDivisions; smoothed in Hz.
float rateHz(float v, bool sync, HostTempo tempo);

// Centre delay v^2 * 49 + 1 ms, smoothed in ms.
inline float delayMs(float v) {
  const float held = heldUnit(v, kDefaultDelay);
  return held * held * 49.0f + 1.0f;
}

// Targets of the range and depth smoothers; the range is the delay's
// modulation depth.
inline float range(float v) { return heldUnit(v, kDefaultRange); }
inline float depth(float v) { return heldUnit(v, kDefaultDepth); }

}  // namespace hv::chorus
