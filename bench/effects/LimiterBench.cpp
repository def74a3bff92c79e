// The whole Limiter per sample frame: quiet material (no reduction) and
// material driven well into the threshold and the ceiling.
#include <vector>

#include "BenchSupport.h"
#include "effects/limiter/Plugin.h"

namespace hv::bench {
namespace {

void runLimiter(benchmark::State& state, bool limiting) {
  limiter::Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  if (limiting) {
    plugin.setParameter(limiter::kInput, 0.8f);
    plugin.setParameter(limiter::kThresh, 0.6f);
    plugin.setParameter(limiter::kClip, 0.4f);
    plugin.setParameter(limiter::kRelease, 0.5f);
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

void LimiterQuiet(benchmark::State& state) { runLimiter(state, false); }
void LimiterLimiting(benchmark::State& state) { runLimiter(state, true); }
BENCHMARK(LimiterQuiet);
BENCHMARK(LimiterLimiting);

}  // namespace
}  // namespace hv::bench
