// The whole Plenvik per sample frame: at the defaults and with the gains
// turned and a band killed (the splitter runs either way).
#include "BenchSupport.h"
#include "effects/plenvik/Plugin.h"

namespace hv::bench {
namespace {

using namespace plenvik;

void PlenvikDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void PlenvikIsolating(benchmark::State& state) {
  runEffect<Plugin>(state, {{kGainLo, 0.8f}, {kGainHi, 0.3f}, {kKillMid, 1.0f}, {kFreqLo, 0.4f}});
}

BENCHMARK(PlenvikDefaults);
BENCHMARK(PlenvikIsolating);

}  // namespace
}  // namespace hv::bench
