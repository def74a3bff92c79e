// Steady-state response of a block to a sine, measured by correlation with
// the sine and cosine over a whole number of periods, so that it reads the
// amplitude at that frequency alone (harmonics and the settling tail aside).
#pragma once

#include <cmath>
#include <complex>
#include <functional>

#include "tests/dsp/Signals.h"

namespace hv::test {

// Linear gain of `block` at `hz` for a sine of `amplitude`, after `settle`
// samples.
inline double measuredGain(const std::function<float(float)>& block, double hz, double sampleRate,
                           int settle = 20000, double amplitude = 0.5) {
  const double cycles = std::floor(20000.0 * hz / sampleRate) + 1.0;
  const int measure = static_cast<int>(std::lround(cycles * sampleRate / hz));
  const double step = 2.0 * kPi * hz / sampleRate;
  double sine = 0.0;
  double cosine = 0.0;
  for (int i = 0; i < settle + measure; ++i) {
    const float y = block(static_cast<float>(amplitude * std::sin(step * i)));
    if (i < settle) continue;
    sine += y * std::sin(step * i);
    cosine += y * std::cos(step * i);
  }
  return 2.0 * std::hypot(sine, cosine) / measure / amplitude;
}

// s = j * tan(pi f / fs) / g: where the bilinear (trapezoidal) transform puts
// the frequency f on the axis of an analogue prototype normalised to the
// cut-off of warp g.
inline std::complex<double> warpedAxis(double hz, double sampleRate, double g) {
  return {0.0, std::tan(kPi * hz / sampleRate) / g};
}

inline double decibels(double gain) { return 20.0 * std::log10(gain); }

}  // namespace hv::test

namespace hv::test {

// Peak output of a stereo frame step fed with noise in -1..1 on both
// channels; infinity as soon as an output is not finite.
inline float noisePeak(const std::function<void(float&, float&)>& step, int samples) {
  Noise noise;
  float peak = 0.0f;
  for (int i = 0; i < samples; ++i) {
    float left = noise.next();
    float right = noise.next();
    step(left, right);
    if (!std::isfinite(left) || !std::isfinite(right)) return INFINITY;
    peak = std::fmax(peak, std::fmax(std::fabs(left), std::fabs(right)));
  }
  return peak;
}

// The rates the suite is checked at: the two below 40 kHz, where cut-off laws
// reaching 20 kHz pass half the rate, and the usual ones.
inline constexpr float kLowRates[] = {22050.0f, 32000.0f};
inline constexpr float kUsualRates[] = {44100.0f, 48000.0f, 96000.0f, 192000.0f};

}  // namespace hv::test
