// The whole Compressor per sample frame: at rest (1:1), compressing its own
// input, and compressing from the side-chain.
#include "BenchSupport.h"
#include "effects/compressor/Plugin.h"

namespace hv::bench {
namespace {

using namespace compressor;

void runCompressor(benchmark::State& state, float external) {
  runEffect<Plugin>(state, {{kThresh, 0.5f}, {kRatio, 0.7f}, {kLowCut, 0.3f}, {kMix, 0.8f}, {kExternal, external}});
}

void CompressorAtRest(benchmark::State& state) { runEffect<Plugin>(state, {}); }
void CompressorCompressing(benchmark::State& state) { runCompressor(state, 0.0f); }
void CompressorSideChain(benchmark::State& state) { runCompressor(state, 1.0f); }
BENCHMARK(CompressorAtRest);
BENCHMARK(CompressorCompressing);
BENCHMARK(CompressorSideChain);

}  // namespace
}  // namespace hv::bench
