// Coefficients of the second-order sections shared by the filters, bands and
// splitter. They are computed and applied in double precision: with a cut-off
// of a few hertz at high sample rates the poles sit so close to z = 1 that
// single-precision coefficients put them on or outside the unit circle.
// Elsewhere the results differ from a float evaluation only by rounding.
#pragma once

#include <cstdint>

namespace hv {

// b2 equals b0 and is not stored.
struct SectionCoefficients {
  double b0 = 0.0;
  double b1 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
};

constexpr int32_t kCoefficientInterval = 128;

// warp = tan(pi f / fs), kept inside the range of the limited frequencies so
// that a warp computed from an unlimited frequency cannot destabilise.
SectionCoefficients highPassCoefficients(float warp, float damping);
// warp = 1 / tan(pi f / fs), limited likewise.
SectionCoefficients lowPassCoefficients(float warp, float damping);

// Advances a 0..127 update counter; true when the coefficients are due.
inline bool coefficientsDue(int32_t& counter) {
  const bool due = counter == 0;
  counter = counter + 1 >= kCoefficientInterval ? 0 : counter + 1;
  return due;
}

// y = b1 x1 + b0 x + b0 x2 - a1 y1 - a2 y2, in this order.
inline double sectionOutput(const SectionCoefficients& c, double x, double x1, double x2,
                            double y1, double y2) {
  return c.b1 * x1 + c.b0 * x + c.b0 * x2 - c.a1 * y1 - c.a2 * y2;
}

}  // namespace hv
