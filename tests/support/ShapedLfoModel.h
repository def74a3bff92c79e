// The oscillator that the Tremolo and the Wendle run, worked out for their
// tests: its value (0..1) at each frame for each position of the Shape
// switch, and the 40 ms smoother that softens the square and the saw.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "tests/support/ModulationChecks.h"

namespace hv::test {

enum class Shape { Sine, Square, Saw };

// The Shape switch's value for each position.
inline float shapeValue(Shape shape) { return shape == Shape::Sine ? 0.0f : (shape == Shape::Square ? 0.5f : 1.0f); }

// The oscillator's value (0..1) at each frame before the softener: the
// cosine, the square and the falling saw. Its phase is kept as the
// oscillator keeps it, in single precision, one step of 2π · Hz / rate a
// frame from 0 and 2π taken off past 2π, so that the square's edges and the
// saw's wraps fall on the effect's frames.
inline std::vector<double> oscillator(Shape shape, float hz, float rate, size_t frames) {
  constexpr float kTwoPi = 6.2831855f;
  const float increment = hz / rate * kTwoPi;
  std::vector<double> out(frames);
  float phase = 0.0f;
  for (double& h : out) {
    if (shape == Shape::Sine) h = 0.5 * (1.0 + std::cos(static_cast<double>(phase)));
    if (shape == Shape::Square) h = phase > 3.1415927f ? 0.0 : 1.0;
    if (shape == Shape::Saw) h = 1.0 - static_cast<double>(phase) / kTwoPi;
    phase += increment;
    if (phase >= kTwoPi) phase -= kTwoPi;
  }
  return out;
}

// The square and the saw pass the 40 ms smoother, which takes its first
// value at once; the cosine does not.
inline std::vector<double> softened(Shape shape, std::vector<double> h, float rate) {
  if (shape == Shape::Sine) return h;
  const double c = smootherCoefficient(rate);
  for (size_t n = 1; n < h.size(); ++n) h[n] = c * h[n - 1] + (1.0 - c) * h[n];
  return h;
}

}  // namespace hv::test
