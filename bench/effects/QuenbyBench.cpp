// The whole de-esser per sample frame: at the defaults (the mid band under
// the threshold) and compressing hard.
#include "BenchSupport.h"
#include "effects/quenby/Plugin.h"

namespace hv::bench {
namespace {

using namespace quenby;

void QuenbyDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }
void QuenbyCompressing(benchmark::State& state) { runEffect<Plugin>(state, {{kThresh, 0.3f}, {kAmount, 0.8f}}); }
BENCHMARK(QuenbyDefaults);
BENCHMARK(QuenbyCompressing);

}  // namespace
}  // namespace hv::bench
