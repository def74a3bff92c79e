// Delay lines: the delay effects' line with its length set every sample, and
// the swept line of the flanger and chorus.
#include "BenchSupport.h"
#include "dsp/DelayBuffer.h"
#include "dsp/ModulatedDelay.h"

namespace hv::bench {
namespace {

void DelayBufferTick(benchmark::State& state) {
  const auto input = noiseBlock();
  DelayBuffer line;
  line.feedback = 0.5f;
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      line.setDelayMs(375.0);
      sum += line.tick(x);
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(DelayBufferTick);

void ModulatedDelayProcess(benchmark::State& state) {
  const auto input = noiseBlock();
  ModulatedDelay line(static_cast<float>(state.range(0)));
  line.lfo.increment = 6.2831855f * 0.5f / 44100.0f;
  line.centreDelay = static_cast<float>(state.range(0)) * 0.5f * 44.1f;
  line.depth = 0.9f;
  line.feedback = 0.5f;
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) sum += line.process(x);
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(ModulatedDelayProcess)->ArgName("maxMs")->Arg(10)->Arg(50);

}  // namespace
}  // namespace hv::bench
