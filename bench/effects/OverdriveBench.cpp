// The whole Overdrive per sample frame: at its defaults and driven hard.
#include "BenchSupport.h"
#include "effects/overdrive/Plugin.h"

namespace hv::bench {
namespace {

using namespace overdrive;

void OverdriveDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }
void OverdriveDriven(benchmark::State& state) { runEffect<Plugin>(state, {{kDrive, 0.8f}, {kLevel, 0.6f}}); }

BENCHMARK(OverdriveDefaults);
BENCHMARK(OverdriveDriven);

}  // namespace
}  // namespace hv::bench
