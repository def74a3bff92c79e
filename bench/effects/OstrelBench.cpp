// The whole Ostrel per sample frame with each of its signals at full level.
#include "BenchSupport.h"
#include "effects/ostrel/Plugin.h"

namespace hv::bench {
namespace {

using namespace ostrel;

void OstrelSine(benchmark::State& state) { runEffect<Plugin>(state, {{kLevel, 1.0f}}); }
void OstrelPink(benchmark::State& state) { runEffect<Plugin>(state, {{kLevel, 1.0f}, {kFunction, 0.5f}}); }
void OstrelWhite(benchmark::State& state) { runEffect<Plugin>(state, {{kLevel, 1.0f}, {kFunction, 1.0f}}); }

BENCHMARK(OstrelSine);
BENCHMARK(OstrelPink);
BENCHMARK(OstrelWhite);

}  // namespace
}  // namespace hv::bench
