// Shared pieces of the benchmarks: a block of test input and the per-sample
// cost counter. Run: hv-bench [--benchmark_filter=REGEX]; the "per_sample"
// column is the time per sample frame (for example 2.5n = 2.5 ns).
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace hv::bench {

constexpr size_t kBlockLength = 256;

// Deterministic noise in -1..1, so every run measures the same data.
inline std::array<float, kBlockLength> noiseBlock(uint32_t seed = 1u) {
  std::array<float, kBlockLength> block{};
  for (float& x : block) {
    seed = seed * 1664525u + 1013904223u;
    x = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
  }
  return block;
}

// Call after the timing loop of a case that processes `samplesPerIteration`
// sample frames per iteration.
inline void reportPerSample(benchmark::State& state, size_t samplesPerIteration = kBlockLength) {
  state.counters["per_sample"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(samplesPerIteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace hv::bench
