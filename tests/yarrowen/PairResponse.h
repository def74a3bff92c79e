// The response of Yarrowen's pair: a second-order high-pass times a
// second-order low-pass (bilinear), each with its own damping.
#pragma once

#include <cmath>
#include <complex>

#include "tests/dsp/Response.h"

namespace hv::yarrowen {

using Complex = std::complex<double>;

inline double pairGain(double hz, double rate, double highPassHz, double highDamping, double lowPassHz,
                       double lowDamping) {
  const Complex sh = test::warpedAxis(hz, rate, std::tan(test::kPi * highPassHz / rate));
  const Complex sl = test::warpedAxis(hz, rate, std::tan(test::kPi * lowPassHz / rate));
  const Complex highPass = sh * sh / (sh * sh + highDamping * sh + 1.0);
  const Complex lowPass = 1.0 / (sl * sl + lowDamping * sl + 1.0);
  return std::abs(highPass * lowPass);
}

}  // namespace hv::yarrowen
