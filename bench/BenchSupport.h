// Shared pieces of the benchmarks: a block of test input, the per-sample
// cost counter and a whole effect timed on blocks of noise. Run: hv-bench [--benchmark_filter=REGEX]; the "per_sample"
// column is the time per sample frame (for example 2.5n = 2.5 ns).
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/Noise.h"
#include "vst/AEffect.h"

namespace hv::bench {

constexpr size_t kBlockLength = 256;

// Deterministic noise in -1..1, so every run measures the same data.
inline std::array<float, kBlockLength> noiseBlock(uint64_t seed = 1u) {
  NoiseGenerator generator(seed);
  std::array<float, kBlockLength> block{};
  for (float& x : block) x = static_cast<float>(generator.next());
  return block;
}

// Call after the timing loop of a case that processes `samplesPerIteration`
// sample frames per iteration.
inline void reportPerSample(benchmark::State& state, size_t samplesPerIteration = kBlockLength) {
  state.counters["per_sample"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(samplesPerIteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times an effect's 32-bit loop on blocks of noise, per sample frame: a
// stereo pair, and a second pair on inputs 3 and 4 for the effects that
// read a side-chain or key there.
template <typename Effect>
void runBlocks(benchmark::State& state, Effect& effect) {
  auto left = noiseBlock(1);
  auto right = noiseBlock(2);
  auto keyLeft = noiseBlock(3);
  auto keyRight = noiseBlock(4);
  std::vector<float> outLeft(kBlockLength), outRight(kBlockLength);
  float* inputPointers[] = {left.data(), right.data(), keyLeft.data(), keyRight.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  for (auto _ : state) {
    effect.processReplacing(inputPointers, outputs, static_cast<int>(kBlockLength));
    benchmark::DoNotOptimize(outLeft.data());
  }
  reportPerSample(state);
}

struct Setting {
  int index;
  float value;
};

// The host of the benchmarks answers as a DAW does: its version, and its
// time info (120 BPM in 4/4) as a record it keeps ready, so that the effects
// that follow the tempo pay for their requests as they would in a host.
inline VstIntPtr benchHostCallback(AEffect* /*effect*/, VstInt32 opcode, VstInt32 /*index*/, VstIntPtr /*value*/,
                                   void* /*ptr*/, float /*opt*/) {
  static VstTimeInfo time = [] {
    VstTimeInfo info{};
    info.sampleRate = 48000.0;
    info.tempo = 120.0;
    info.timeSigNumerator = 4;
    info.timeSigDenominator = 4;
    info.flags = kVstTempoValid | kVstTimeSigValid;
    return info;
  }();
  if (opcode == audioMasterVersion) return 2400;
  if (opcode == audioMasterGetTime) return reinterpret_cast<VstIntPtr>(&time);
  return 0;
}

// A fresh effect at 48 kHz with `settings` applied, timed on runBlocks. On
// the heap, as a host's factory makes it: some effects hold their delay
// memory in the object.
template <typename Plugin>
void runEffect(benchmark::State& state, std::initializer_list<Setting> settings) {
  auto plugin = std::make_unique<Plugin>(&benchHostCallback);
  plugin->setSampleRate(48000.0f);
  for (const Setting& s : settings) plugin->setParameter(s.index, s.value);
  plugin->resume();
  runBlocks(state, *plugin);
}

}  // namespace hv::bench
