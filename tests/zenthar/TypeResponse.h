// The responses of Zenthar's five filter types for small signals, s
// normalised to the cut-off: the state-variable modes with Q = res^2 9.5 +
// 0.5, and the ladder as four one-poles in a loop with negative feedback
// (res 40 / 9), times its output gain. Both filters are trapezoidal, so the
// bilinear warp maps them exactly.
#pragma once

#include <complex>

#include "effects/zenthar/AutoFilter.h"

namespace hv::zenthar {

using Complex = std::complex<double>;

inline Complex typeResponse(FilterType type, Complex s, double res) {
  const double k = 1.0 / (res * res * 9.5 + 0.5);
  const Complex d = s * s + k * s + 1.0;
  switch (type) {
    case FilterType::kLowPass24: {
      const Complex g4 = std::pow(1.0 / (1.0 + s), 4);
      return double{ladderOutputGain(static_cast<float>(res))} * g4 /
             (1.0 + double{ladderFeedback(static_cast<float>(res))} * g4);
    }
    case FilterType::kLowPass12:
      return 1.0 / d;
    case FilterType::kHighPass:
      return s * s / d;
    case FilterType::kBandPass:
      return s / d;
    case FilterType::kNotch:
      return (s * s + 1.0) / d;
  }
  return 0.0;
}

}  // namespace hv::zenthar
