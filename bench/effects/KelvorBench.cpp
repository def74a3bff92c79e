// The whole Kelvor per sample frame: at the defaults (no tilt) and tilted.
#include "BenchSupport.h"
#include "effects/kelvor/Plugin.h"

namespace hv::bench {
namespace {

using namespace kelvor;

void KelvorDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void KelvorTilted(benchmark::State& state) { runEffect<Plugin>(state, {{kGain, 0.8f}, {kFreq, 0.3f}, {kInput, 0.6f}}); }

BENCHMARK(KelvorDefaults);
BENCHMARK(KelvorTilted);

}  // namespace
}  // namespace hv::bench
