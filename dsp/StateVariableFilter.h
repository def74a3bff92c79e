// Stereo second-order state-variable filter with trapezoidal integrators:
// one pair of integrator states per channel gives band and low signals, and
// the output mixes the input, band and low by the mode's weights. The
// integrators are solved without a unit delay, so the response is the
// analogue one warped exactly onto the cut-off at any cut-off below half the
// sample rate, and it stays stable while the cut-off moves every sample.
#pragma once

#include <cstdint>

namespace hv {

enum StateVariableMode : int32_t {
  kSvfLowPass = 0,
  kSvfHighPass = 1,
  kSvfBandPass = 2,  // the band signal itself: gain Q at the cut-off
  kSvfNotch = 3,
  kSvfPeak = 4,
  kSvfAllPass = 5,
  kSvfBell = 6,       // gain A * A at the cut-off
  kSvfLowShelf = 7,   // A * A below the cut-off
  kSvfHighShelf = 8,  // A * A above it
};

struct StateVariableFilter {
  // A of the bell and shelf modes, and its square root for the shelves; the
  // owner writes both.
  float gain = 1.0f;
  float sqrtGain = 1.0f;
  float a1 = 0.0f;
  float a2 = 0.0f;
  float a3 = 0.0f;
  // Output weights of the input, the band signal and the low signal.
  float m0 = 0.0f;
  float m1 = 0.0f;
  float m2 = 0.0f;
  float bandLeft = 0.0f;
  float lowLeft = 0.0f;
  float bandRight = 0.0f;
  float lowRight = 0.0f;
  float ic1Left = 0.0f;
  float ic2Left = 0.0f;
  float ic1Right = 0.0f;
  float ic2Right = 0.0f;
  int32_t mode = kSvfLowPass;

  // cutoff: a fraction of the sample rate (held below 0.5, CutoffFraction.h);
  // resonance 0..1 gives Q 0.5 .. 10. Reads `mode`, `gain` and `sqrtGain`;
  // a mode outside 0..8 keeps the previous coefficients.
  void setCoefficients(float cutoff, float resonance);
  // The same from a warp g = tan(pi * cutoff) the owner already holds.
  void setCoefficientsForWarp(float g, float resonance);

  // One frame in place with the last coefficients.
  void process(float& left, float& right);
};

}  // namespace hv
