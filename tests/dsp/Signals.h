// Small signal helpers for the block tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Noise.h"

namespace hv::test {

constexpr double kPi = 3.14159265358979323846;

// Deterministic noise in -1..1 as floats: the suite's one generator
// (base/Noise.h), identical on every platform.
class Noise {
 public:
  explicit Noise(uint64_t seed = 12345u) : generator(seed) {}
  float next() { return static_cast<float>(generator.next()); }

 private:
  NoiseGenerator generator;
};

// Peak amplitude of a block's output for a sine of `hz`, measured after the
// block has settled for `settle` samples.
inline float sineGain(const std::function<float(float)>& block, double hz, double sampleRate,
                      int settle = 20000, int measure = 20000) {
  float peak = 0.0f;
  for (int i = 0; i < settle + measure; ++i) {
    const float x = static_cast<float>(std::sin(2.0 * kPi * hz * i / sampleRate));
    const float y = block(x);
    if (i >= settle) peak = std::fmax(peak, std::fabs(y));
  }
  return peak;
}

// `bound` and the `count` floats either side of it, one step of the last
// bit at a time, appended to `values`: where a shortcut's edge would show.
inline void appendNeighbours(std::vector<float>& values, float bound, int count) {
  float below = bound;
  float above = bound;
  for (int k = 0; k < count; ++k) {
    values.push_back(below);
    values.push_back(above);
    below = std::nextafter(below, 0.0f);
    above = std::nextafter(above, 1e30f);
  }
}

inline bool isDenormal(float v) { return v != 0.0f && std::fabs(v) < 1.1754944e-38f; }

}  // namespace hv::test
