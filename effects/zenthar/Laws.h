// Zenthar's laws from stored values to units, in single precision. The
// continuous ones read their value held to 0..1 (NaN as the parameter's
// default): a negative resonance would turn the ladder's feedback positive
// and its loop singular. The switches compare the stored value as they are.
#pragma once

#include <cstdint>

#include "dsp/HeldValue.h"
#include "dsp/HostTempo.h"

namespace hv::zenthar {

enum class FilterType : int32_t { kLowPass24, kLowPass12, kHighPass, kBandPass, kNotch };

// Fifths of the Type switch: LP24 (ladder), then the state-variable modes.
FilterType filterType(float v);
// The state-variable mode of the four state-variable types (LP12 .. Notch).
int32_t stateVariableMode(FilterType type);

inline bool syncOn(float v) { return v > 0.0f; }

// The LFO rate in Hz: free 0.01 .. 20, or a note value of the host's tempo.
float lfoRateHz(float v, bool sync, HostTempo tempo);
// Radians per sample for the oscillator.
inline float lfoIncrement(float rateHz, float sampleRate) {
  return rateHz / sampleRate * 6.2831855f;
}

// Signed sweep depth d, -1 .. +1.
inline float depth(float v) { return (heldUnit(v, 0.5f) - 0.5f) * 2.0f; }
// The base cut-off knob, 0..1, before the sweep and the cubic law.
inline float cutValue(float v) { return heldUnit(v, 1.0f); }
// Resonance 0..1: Q 0.5 .. 10 on the state-variable types.
inline float resonance(float v) { return heldUnit(v, 0.0f); }

// The cut-off knob value after the sweep by the oscillator's h (0..1): with
// d above 0 it moves between cut * (1 - d) and cut, high when h is high; with
// d below 0 between cut and cut * (1 + d), low when h is high.
inline float sweepFactor(float cut, float d, float h) {
  return d < 0.0f ? cut * (1.0f + d * h) : cut * (1.0f - (1.0f - h) * d);
}

// The swept value through the cubic law (20 .. 20000 Hz) as a fraction of the
// sample rate, held to 0 .. 0.49 so that the warp stays finite and positive.
float cutoffFraction(float f, float sampleRate);

// The ladder's output gain and feedback for a resonance 0..1: feedback above 4
// (resonance above 0.9) makes the ladder ring on by itself.
inline float ladderOutputGain(float res) { return res * 2.5f + 1.122018f; }
inline float ladderFeedback(float res) { return res * 4.4444447f; }

}  // namespace hv::zenthar
