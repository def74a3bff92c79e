// The whole Compressor per sample frame: at rest (1:1), compressing its own
// input, and compressing from the side-chain.
#include <vector>

#include "BenchSupport.h"
#include "effects/compressor/Plugin.h"

namespace hv::bench {
namespace {

void runCompressor(benchmark::State& state, bool compressing, bool external) {
  compressor::Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  if (compressing) {
    plugin.setParameter(compressor::kThresh, 0.5f);
    plugin.setParameter(compressor::kRatio, 0.7f);
    plugin.setParameter(compressor::kLowCut, 0.3f);
    plugin.setParameter(compressor::kMix, 0.8f);
  }
  plugin.setParameter(compressor::kExternal, external ? 1.0f : 0.0f);
  plugin.resume();
  auto left = noiseBlock(1);
  auto right = noiseBlock(2);
  auto keyLeft = noiseBlock(3);
  auto keyRight = noiseBlock(4);
  std::vector<float> outLeft(kBlockLength), outRight(kBlockLength);
  float* inputs[] = {left.data(), right.data(), keyLeft.data(), keyRight.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  for (auto _ : state) {
    plugin.processReplacing(inputs, outputs, static_cast<VstInt32>(kBlockLength));
    benchmark::DoNotOptimize(outLeft.data());
  }
  reportPerSample(state);
}

void CompressorAtRest(benchmark::State& state) { runCompressor(state, false, false); }
void CompressorCompressing(benchmark::State& state) { runCompressor(state, true, false); }
void CompressorSideChain(benchmark::State& state) { runCompressor(state, true, true); }
BENCHMARK(CompressorAtRest);
BENCHMARK(CompressorCompressing);
BENCHMARK(CompressorSideChain);

}  // namespace
}  // namespace hv::bench
