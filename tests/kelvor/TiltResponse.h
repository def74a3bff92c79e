// The closed form of Kelvor's tilt section: y = highGain x + (lowGain -
// highGain) low, low = b0 / (1 - b1 z^-1) x, the one-pole at 1.4 times the
// pivot and the gains 2^(+-12 t / 6).
#pragma once

#include <cmath>
#include <complex>

#include "tests/dsp/Signals.h"

namespace hv::kelvor {

inline double tiltResponse(double hz, double rate, double pivot, double t) {
  const double w = 2.0 * test::kPi * 1.4 * pivot;
  const double b0 = 2.0 * w / (w + 3.0 * rate);
  const double b1 = (3.0 * rate - w) / (w + 3.0 * rate);
  const double lowGain = std::pow(2.0, 12.0 * t / 6.0);
  const double highGain = 1.0 / lowGain;
  const std::complex<double> z = std::polar(1.0, -2.0 * test::kPi * hz / rate);
  return std::abs(highGain + (lowGain - highGain) * b0 / (1.0 - b1 * z));
}

}  // namespace hv::kelvor
