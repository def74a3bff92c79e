// The signals the effects' tests feed and the measures they read from the
// outputs (`using namespace test::signals` brings them into an effect's
// namespace).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "host/Signals.h"

namespace hv::test {

inline namespace signals {

// A stereo pair: left, right.
using Channels = std::pair<std::vector<float>, std::vector<float>>;

inline std::vector<float> noise(size_t frames, float amplitude = 0.5f, uint64_t seed = 7) {
  NoiseGenerator generator(seed);
  std::vector<float> out(frames);
  for (float& x : out) x = static_cast<float>(generator.next()) * amplitude;
  return out;
}

// Noise with a NaN at frame 100 and an infinity at frame 200: an effect must
// recover from them.
inline std::vector<float> noiseWithBadSamples(size_t frames, float amplitude = 0.5f) {
  std::vector<float> out = noise(frames, amplitude);
  out[100] = std::numeric_limits<float>::quiet_NaN();
  out[200] = std::numeric_limits<float>::infinity();
  return out;
}

inline std::vector<float> sine(size_t frames, float hz, float amplitude, float rate = 44100.0f) {
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i)
    out[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
  return out;
}

inline std::vector<float> impulse(size_t frames, size_t at = 0, float amplitude = 1.0f) {
  std::vector<float> out(frames, 0.0f);
  if (at < frames) out[at] = amplitude;
  return out;
}

inline float peak(const std::vector<float>& x, size_t from = 0) {
  float p = 0.0f;
  for (size_t i = from; i < x.size(); ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}

inline bool allFinite(const std::vector<float>& x) {
  for (float s : x)
    if (!std::isfinite(s)) return false;
  return true;
}

// The first frame at or after `from` whose magnitude is above `threshold`;
// -1 when there is none.
inline long firstAbove(const std::vector<float>& x, float threshold, size_t from = 0) {
  for (size_t i = from; i < x.size(); ++i)
    if (std::fabs(x[i]) > threshold) return static_cast<long>(i);
  return -1;
}

}  // namespace signals

}  // namespace hv::test
