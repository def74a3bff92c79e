// The analogue responses the Equaliser's bands are built from, s normalised
// to the band's frequency: the dry signal plus G times a low-pass, high-pass
// or band-pass part (the low cut a plain Butterworth high-pass).
#pragma once

#include <complex>

#include "dsp/EqBandFilter.h"

namespace hv::equaliser {

using Complex = std::complex<double>;

enum Band { kLowCut, kLowBell, kLowShelf, kLowMid, kHighMid, kHighBell, kHighShelf };

inline Complex bandResponse(Band band, Complex s, float shape, float gain) {
  const double g = eqBandGain(gain);
  const double butterworth = 1.4142135;
  const Complex d = s * s + butterworth * s + 1.0;
  const double h = 0.5 - 0.5 * shape;
  switch (band) {
    case kLowCut:
      return s * s / d;
    case kLowShelf:
      return 1.0 + g * (1.0 / d + h * butterworth * s / d);
    case kHighShelf:
      return 1.0 + g * (s * s / d + h * butterworth * s / d);
    default: {
      const double m = 1.4142135 - shape * 1.3142135;
      return 1.0 + g * m * s / (s * s + m * s + 1.0);
    }
  }
}

}  // namespace hv::equaliser
