// The response of Plenvik's three bands summed with their gains: fourth-order
// Linkwitz-Riley crossovers (pairs of Butterworth sections, bilinear) at two
// edges, the low band through the upper crossover's all-pass as well.
#pragma once

#include <cmath>
#include <complex>

#include "effects/plenvik/Isolator.h"
#include "tests/dsp/Response.h"

namespace hv::plenvik {

using Complex = std::complex<double>;

// Butterworth sections at an edge, s normalised to it.
inline Complex lowPass(Complex s) { return 1.0 / (s * s + 1.4142135 * s + 1.0); }
inline Complex highPass(Complex s) { return s * s / (s * s + 1.4142135 * s + 1.0); }

inline double isolatorGain(double hz, double rate, double lowerHz, double upperHz, const BandGains& gains) {
  const Complex lo = test::warpedAxis(hz, rate, std::tan(test::kPi * lowerHz / rate));
  const Complex up = test::warpedAxis(hz, rate, std::tan(test::kPi * upperHz / rate));
  const Complex upperAllPass = lowPass(up) * lowPass(up) + highPass(up) * highPass(up);
  const Complex low = lowPass(lo) * lowPass(lo) * upperAllPass;
  const Complex mid = highPass(lo) * highPass(lo) * lowPass(up) * lowPass(up);
  const Complex high = highPass(lo) * highPass(lo) * highPass(up) * highPass(up);
  return std::abs(double{gains.low} * low + double{gains.mid} * mid + double{gains.high} * high);
}

}  // namespace hv::plenvik
