// The steady gain of a deliverable through its real entry (HostRig) at a
// sine's frequency, read by correlation with the sine and cosine over whole
// periods of the left output, the sine on both inputs; and the gain of the
// second-order cut filter it is held to.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/HostRig.h"

namespace hv::test {

// The gain at `hz` of a sine of `amplitude` at the host's options, after a
// quarter of a second and at least ten periods to settle, over whole periods
// of at least 0.2 s.
inline double entryGain(const std::string& path, const HostOptions& options, double hz, double amplitude = 0.25) {
  const double rate = options.rate;
  const auto settle = static_cast<size_t>(std::max(0.25 * rate, 10.0 * rate / hz));
  const double periods = std::ceil(0.2 * hz) + 1.0;
  const auto measure = static_cast<size_t>(std::lround(periods * rate / hz));
  std::vector<float> in(settle + measure);
  const double step = 2.0 * M_PI * hz / rate;
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(amplitude * std::sin(step * static_cast<double>(i)));
  const Channels out = HostRig(path, options).run(in);
  if (out.first.size() != in.size()) return NAN;
  double sine = 0.0;
  double cosine = 0.0;
  for (size_t i = settle; i < in.size(); ++i) {
    sine += out.first[i] * std::sin(step * static_cast<double>(i));
    cosine += out.first[i] * std::cos(step * static_cast<double>(i));
  }
  return 2.0 * std::hypot(sine, cosine) / static_cast<double>(measure) / amplitude;
}

// The gain at `hz` of a bilinear second-order Butterworth section whose
// cut-off `cutHz` is pre-warped: exactly 1/sqrt(2) at the cut-off.
inline double butterworthGain(double hz, double cutHz, double rate, bool highPass) {
  const double ratio = std::tan(M_PI * hz / rate) / std::tan(M_PI * cutHz / rate);
  const double x = highPass ? 1.0 / ratio : ratio;
  return 1.0 / std::sqrt(1.0 + x * x * x * x);
}

// The rates the filters are checked at: the two below 40 kHz, where cut-off
// laws reaching 20 kHz pass half the rate, and the usual ones.
inline constexpr float kEveryRate[] = {22050.0f, 32000.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f};

}  // namespace hv::test
