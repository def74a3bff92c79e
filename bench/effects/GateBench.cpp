// The Gate and the Expander per sample frame, keyed by the main input and by
// inputs 3 and 4, with the gate opening and closing on noise.
#include <vector>

#include "BenchSupport.h"
#include "effects/expander/Plugin.h"
#include "effects/gate/Plugin.h"

namespace hv::bench {
namespace {

template <typename Plugin>
void runKeyedGate(benchmark::State& state, bool external) {
  Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  plugin.setParameter(gate::kExternal, external ? 1.0f : 0.0f);
  plugin.setParameter(gate::kThresh, 0.8f);
  plugin.setParameter(gate::kLowCut, 0.3f);
  plugin.setParameter(7, 0.5f);
  plugin.setParameter(8, 0.3f);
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

void Gate(benchmark::State& state) { runKeyedGate<gate::Plugin>(state, false); }
void GateExternalKey(benchmark::State& state) { runKeyedGate<gate::Plugin>(state, true); }
void Expander(benchmark::State& state) { runKeyedGate<expander::Plugin>(state, false); }
void ExpanderExternalKey(benchmark::State& state) { runKeyedGate<expander::Plugin>(state, true); }
BENCHMARK(Gate);
BENCHMARK(GateExternalKey);
BENCHMARK(Expander);
BENCHMARK(ExpanderExternalKey);

}  // namespace
}  // namespace hv::bench
