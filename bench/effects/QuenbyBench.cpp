// The whole de-esser per sample frame: at the defaults (the mid band under
// the threshold) and compressing hard.
#include <vector>

#include "BenchSupport.h"
#include "effects/quenby/Plugin.h"

namespace hv::bench {
namespace {

void runQuenby(benchmark::State& state, bool compressing) {
  quenby::Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  if (compressing) {
    plugin.setParameter(quenby::kThresh, 0.3f);
    plugin.setParameter(quenby::kAmount, 0.8f);
  }
  plugin.resume();
  auto left = noiseBlock(1);
  auto right = noiseBlock(2);
  std::vector<float> outLeft(kBlockLength), outRight(kBlockLength);
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  for (auto _ : state) {
    plugin.processReplacing(inputs, outputs, static_cast<VstInt32>(kBlockLength));
    benchmark::DoNotOptimize(outLeft.data());
  }
  reportPerSample(state);
}

void QuenbyDefaults(benchmark::State& state) { runQuenby(state, false); }
void QuenbyCompressing(benchmark::State& state) { runQuenby(state, true); }
BENCHMARK(QuenbyDefaults);
BENCHMARK(QuenbyCompressing);

}  // namespace
}  // namespace hv::bench
