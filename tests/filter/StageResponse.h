// One Butterworth stage of each of the Filter's modes, s normalised to the
// cut-off; a cascade of n + 1 stages is its power.
#pragma once

#include <complex>

#include "effects/filter/FilterCascade.h"

namespace hv::filter {

using Complex = std::complex<double>;

inline Complex stage(FilterMode mode, Complex s) {
  const Complex d = s * s + 1.4142135 * s + 1.0;
  switch (mode) {
    case FilterMode::kLowPass:
      return 1.0 / d;
    case FilterMode::kHighPass:
      return s * s / d;
    case FilterMode::kBandPass:
      return 1.4142135 * s / d;
    default:
      return (s * s + 1.0) / d;
  }
}

}  // namespace hv::filter
