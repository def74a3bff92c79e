// Uniform noise in [-1, 1) from a 64-bit seed (SplitMix64): the same
// numbers on every platform, for the host's test signals, the tests and the
// benchmarks.
#pragma once

#include <cstdint>

namespace hv {

class NoiseGenerator {
 public:
  explicit NoiseGenerator(uint64_t seed) : state(seed) {}

  double next() {
    state += 0x9e3779b97f4a7c15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // 53 random bits make an exact double in [0, 2), shifted to [-1, 1).
    return static_cast<double>(z >> 11) * (1.0 / 4503599627370496.0) - 1.0;
  }

 private:
  uint64_t state;
};

}  // namespace hv
