// The flanger's parameter laws, shared by its audio path and its texts.
// Single precision; every law reads its stored value held to 0..1, a NaN as
// the parameter's default.
#pragma once

#include "dsp/HostTempo.h"
#include "dsp/UnitValue.h"

namespace hv::flanger {

constexpr float kDefaultRate = 0.141776f;
constexpr float kDefaultDelay = 0.5f;
constexpr float kDefaultRange = 0.5f;
constexpr float kDefaultFeedback = 0.5f;
constexpr float kDefaultDepth = 1.0f;

// Longest centre delay; the rings hold twice this, so a full sweep fits.
constexpr float kMaxDelayMs = 10.0f;
// Largest loop gain: the feedback never reaches unity.
constexpr float kFeedbackScale = 0.99f;

// Free v^2 * 19.9 + 0.1 Hz, synced an entry of kRateDivisions; smoothed in Hz.
float rateHz(float v, bool sync, HostTempo tempo);

// Centre delay v^2 * 9.9 + 0.1 ms, smoothed in ms.
inline float delayMs(float v) {
  const float held = heldUnit(v, kDefaultDelay);
  return held * held * 9.9f + 0.1f;
}

// Targets of the range, feedback and depth smoothers. The range is the
// delay's modulation depth; the smoothed feedback is scaled by kFeedbackScale.
inline float range(float v) { return heldUnit(v, kDefaultRange); }
inline float feedback(float v) { return heldUnit(v, kDefaultFeedback); }
inline float depth(float v) { return heldUnit(v, kDefaultDepth); }

}  // namespace hv::flanger
