// The whole Grallow per sample frame: at its defaults and crushing with a
// long hold.
#include "BenchSupport.h"
#include "effects/grallow/Plugin.h"

namespace hv::bench {
namespace {

using namespace grallow;

void GrallowDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }
void GrallowCrushing(benchmark::State& state) { runEffect<Plugin>(state, {{kCrush, 0.6f}, {kDecimate, 0.4f}}); }

BENCHMARK(GrallowDefaults);
BENCHMARK(GrallowCrushing);

}  // namespace
}  // namespace hv::bench
