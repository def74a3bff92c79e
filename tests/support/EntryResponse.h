// A deliverable through its real entry at one sample rate, in 32-bit or
// 64-bit processing, fed the same signal on both channels in blocks of 512
// frames: the output, and the steady gain at a sine's frequency read by
// correlation with the sine and cosine over whole periods.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/EffectRig.h"
#include "tests/support/HostTest.h"

namespace hv::test {

struct EntrySetting {
  int index;
  float value;
};

struct EntryRun {
  float rate = 44100.0f;
  bool wide = false;  // the 64-bit loop
  std::vector<EntrySetting> settings;
};

// Both outputs for `in` on both channels; empty when the library does not load.
inline Channels runThroughEntry(const std::string& path, const EntryRun& run, const std::vector<float>& in) {
  ScopedDataHome home;
  auto plugin = loadPlugin(path);
  if (!plugin) return {};
  plugin->setSampleRate(run.rate);
  plugin->resume();
  for (const EntrySetting& s : run.settings) plugin->setParameter(s.index, s.value);
  Channels out;
  for (size_t start = 0; start < in.size(); start += 512) {
    const size_t n = std::min<size_t>(512, in.size() - start);
    const std::vector<float> part(in.begin() + static_cast<ptrdiff_t>(start),
                                  in.begin() + static_cast<ptrdiff_t>(start + n));
    const auto [left, right] =
        run.wide ? processStereo<double>(*plugin, part, part) : processStereo<float>(*plugin, part, part);
    out.first.insert(out.first.end(), left.begin(), left.end());
    out.second.insert(out.second.end(), right.begin(), right.end());
  }
  return out;
}

// The gain at `hz` of a sine of `amplitude`, after a quarter of a second and
// at least ten periods to settle, over whole periods of at least 0.2 s.
inline double entryGain(const std::string& path, const EntryRun& run, double hz, double amplitude = 0.25) {
  const double rate = run.rate;
  const auto settle = static_cast<size_t>(std::max(0.25 * rate, 10.0 * rate / hz));
  const double periods = std::ceil(0.2 * hz) + 1.0;
  const auto measure = static_cast<size_t>(std::lround(periods * rate / hz));
  std::vector<float> in(settle + measure);
  const double step = 2.0 * M_PI * hz / rate;
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(amplitude * std::sin(step * static_cast<double>(i)));
  const Channels out = runThroughEntry(path, run, in);
  if (out.first.size() != in.size()) return NAN;
  double sine = 0.0;
  double cosine = 0.0;
  for (size_t i = settle; i < in.size(); ++i) {
    sine += out.first[i] * std::sin(step * static_cast<double>(i));
    cosine += out.first[i] * std::cos(step * static_cast<double>(i));
  }
  return 2.0 * std::hypot(sine, cosine) / static_cast<double>(measure) / amplitude;
}

// The rates the filters are checked at: the two below 40 kHz, where cut-off
// laws reaching 20 kHz pass half the rate, and the usual ones.
inline constexpr float kEveryRate[] = {22050.0f, 32000.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f};

}  // namespace hv::test
