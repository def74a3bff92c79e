// The phaser's parameter laws, shared by its audio path and its texts.
// Single precision; every law reads its stored value held to 0..1, a NaN as
// the parameter's default.
#pragma once

#include <cstdint>

#include "dsp/HostTempo.h"
#include "dsp/UnitValue.h"

namespace hv::phaser {

constexpr float kDefaultRate = 0.1379f;
constexpr float kDefaultRange = 0.5f;
constexpr float kDefaultStages = 0.5f;
constexpr float kDefaultFeedback = 0.5f;
constexpr float kDefaultDepth = 0.5f;

// The right chain's sweep rate: free v^2 * 9.99 + 0.01 Hz, synced an entry
// of kRateDivisions.
float rateHz(float v, bool sync, HostTempo tempo);
// The left chain's: the same law at 0.9 v, so the left side sweeps slower
// (synced, it may pick a longer note value).
float leftRateHz(float v, bool sync, HostTempo tempo);

// Upper bound of the sweep in hundreds of hertz: 2 .. 20, continuous.
inline float rangeFactor(float v) { return heldUnit(v, kDefaultRange) * 18.0f + 2.0f; }

// 2, 4, ... 10, and 12 only at 1.
inline int32_t stageCount(float v) {
  return 2 + 2 * static_cast<int32_t>(5.0f * heldUnit(v, kDefaultStages));
}

// Targets of the feedback and depth smoothers.
inline float feedback(float v) { return heldUnit(v, kDefaultFeedback); }
inline float depth(float v) { return heldUnit(v, kDefaultDepth); }

}  // namespace hv::phaser
