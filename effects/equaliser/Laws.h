// The Equaliser's laws from stored values to units, in single precision.
// Each reads its value held to 0..1 (NaN as the parameter's default), so a
// stored value outside the knob's range can neither push a bell's Q past its
// stable range nor a gain past its end.
#pragma once

#include "dsp/DynamicsLaws.h"
#include "dsp/HeldValue.h"

namespace hv::equaliser {

// 0.1 .. 10 (-20 .. +20 dB).
inline float inputGain(float v) { return decadeGain(heldUnit(v, 0.5f)); }

// Band frequencies in Hz; the bands take them normalised to half the rate.
inline float lowFreqHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * 570.0f + 30.0f;
}
inline float lowMidFreqHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * 1850.0f + 150.0f;
}
inline float highMidFreqHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * 7600.0f + 400.0f;
}
inline float highFreqHz(float v) {
  const float x = heldUnit(v, 0.5f);
  return x * x * 18500.0f + 1500.0f;
}
inline float loCutHz(float v) {
  const float x = heldUnit(v, 0.0f);
  return x * x * 1490.0f + 10.0f;
}

// The low cut runs only while its value is above 0; at 0 it reads "Inactive".
inline bool loCutOn(float v) { return v > 0.0f; }

// A bell's Q (0 widest, 1 narrowest) or a shelf's shape (1 plain, 0 with a
// bump at the corner), passed to the band as 0..1.
inline float bandShape(float v) { return heldUnit(v, 0.0f); }

// The band gain 0..1 of the bands' own law: 0.5 is flat.
inline float bandGain(float v) { return heldUnit(v, 0.5f); }

// The LF and HF bands are bells while their switch is above 0, else shelves.
inline bool isBell(float v) { return v > 0.0f; }

}  // namespace hv::equaliser
