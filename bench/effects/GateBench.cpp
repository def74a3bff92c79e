// The Gate and the Expander per sample frame, keyed by the main input and by
// inputs 3 and 4, with the gate opening and closing on noise.
#include "BenchSupport.h"
#include "effects/expander/Plugin.h"
#include "effects/gate/Plugin.h"

namespace hv::bench {
namespace {

// Rows 7 and 8: the Gate's Attack and Hold, the Expander's Ratio and Attack.
template <typename Plugin>
void runKeyedGate(benchmark::State& state, float external) {
  runEffect<Plugin>(state, {{gate::kExternal, external}, {gate::kThresh, 0.8f}, {gate::kLowCut, 0.3f},
                            {7, 0.5f}, {8, 0.3f}});
}

void Gate(benchmark::State& state) { runKeyedGate<gate::Plugin>(state, 0.0f); }
void GateExternalKey(benchmark::State& state) { runKeyedGate<gate::Plugin>(state, 1.0f); }
void Expander(benchmark::State& state) { runKeyedGate<expander::Plugin>(state, 0.0f); }
void ExpanderExternalKey(benchmark::State& state) { runKeyedGate<expander::Plugin>(state, 1.0f); }
BENCHMARK(Gate);
BENCHMARK(GateExternalKey);
BENCHMARK(Expander);
BENCHMARK(ExpanderExternalKey);

}  // namespace
}  // namespace hv::bench
