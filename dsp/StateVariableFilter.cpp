/*
 * Each channel runs a pair of trapezoidal integrators that produce band and low signals, and the
 * output mixes the input, band and low by m0..m2. Call setCoefficients or setCoefficientsForWarp
 * after any change of mode, gain or sqrtGain, so that a1..a3 and the weights match; process uses
 * whatever was stored last.
 */
#include "dsp/StateVariableFilter.h"

#include "dsp/CutoffFraction.h"
#include "dsp/Flush.h"

namespace hv {
namespace {

// One channel's integrators; stores that call's band and low signals.
void tick(const StateVariableFilter& f, float x, float& ic1, float& ic2, float& band, float& low) {
  // Each state moves to twice the new output minus the old state, which is the trapezoidal
  // integrator update.
  const float delta = x - ic2;
  band = f.a1 * ic1 + f.a2 * delta;
  low = ic2 + f.a2 * ic1 + f.a3 * delta;
  ic1 = 2.0f * band - ic1;
  ic2 = 2.0f * low - ic2;
}

void flush(float& value) { value = flushed(value); }

}  // namespace

void StateVariableFilter::setCoefficients(float cutoff, float resonance) {
  setCoefficientsForWarp(trapezoidalWarp(cutoff), resonance);
}

void StateVariableFilter::setCoefficientsForWarp(float g, float resonance) {
  // The unsigned cast puts a negative mode out of range as well.
  if (static_cast<uint32_t>(mode) > static_cast<uint32_t>(kSvfHighShelf)) return;
  // A resonance of 0 gives Q 0.5 and a resonance of 1 gives Q 10.
  float q = resonance * resonance * 9.5f + 0.5f;
  if (mode == kSvfBell) q = q * gain;
  const float k = 1.0f / q;
  // The shelf modes divide the warp by the square root of A for the low shelf and multiply it by
  // that root for the high shelf.
  if (mode == kSvfLowShelf) g = g / sqrtGain;
  if (mode == kSvfHighShelf) g = g * sqrtGain;
  // With g = 1 and k = 2 (Q 0.5), a1 is 1/4, a2 is 1/4 and a3 is 1/4.
  a1 = 1.0f / ((k + g) * g + 1.0f);
  a2 = a1 * g;
  a3 = a2 * g;
  const float a = gain;
  const auto setMix = [this](float input, float band, float low) {
    m0 = input;
    m1 = band;
    m2 = low;
  };
  switch (mode) {
    case kSvfLowPass:
      setMix(0.0f, 0.0f, 1.0f);
      break;
    case kSvfHighPass:
      setMix(1.0f, -k, -1.0f);
      break;
    case kSvfBandPass:
      setMix(0.0f, 1.0f, 0.0f);
      break;
    case kSvfNotch:
      setMix(1.0f, -k, 0.0f);
      break;
    case kSvfPeak:
      setMix(1.0f, -k, -2.0f);
      break;
    case kSvfAllPass:
      setMix(1.0f, -2.0f * k, 0.0f);
      break;
    case kSvfBell:
      setMix(1.0f, k * (a * a - 1.0f), 0.0f);
      break;
    case kSvfLowShelf:
      setMix(1.0f, (a - 1.0f) * k, a * a - 1.0f);
      break;
    default:  // high shelf
      setMix(a * a, (1.0f - a) * k * a, 1.0f - a * a);
      break;
  }
}

void StateVariableFilter::process(float& left, float& right) {
  const float xLeft = left;
  const float xRight = right;
  tick(*this, xLeft, ic1Left, ic2Left, bandLeft, lowLeft);
  tick(*this, xRight, ic1Right, ic2Right, bandRight, lowRight);
  // Tiny values would decay into denormals; a non-finite one (a bad input
  // sample) would hold the filter at NaN for good.
  float* const fields[] = {&ic1Left,   &ic2Left,  &ic1Right, &ic2Right, &bandLeft, &lowLeft,
                           &bandRight, &lowRight, &a1,       &a2,       &a3,       &m0,
                           &m1,        &m2,       &gain,     &sqrtGain};
  // The coefficients, weights and gains are flushed along with the states, on every frame.
  for (float* value : fields) flush(*value);
  // The mix uses the input samples as they arrived, not flushed ones.
  left = m0 * xLeft + m1 * bandLeft + m2 * lowLeft;
  right = m0 * xRight + m1 * bandRight + m2 * lowRight;
}

}  // namespace hv
