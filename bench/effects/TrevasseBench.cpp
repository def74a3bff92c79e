// The whole Trevasse per sample frame: at its defaults and half mixed.
#include "BenchSupport.h"
#include "effects/trevasse/Plugin.h"

namespace hv::bench {
namespace {

using namespace trevasse;

void TrevasseDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }
void TrevasseHalfMix(benchmark::State& state) { runEffect<Plugin>(state, {{kRate, 0.8f}, {kMix, 0.5f}}); }

BENCHMARK(TrevasseDefaults);
BENCHMARK(TrevasseHalfMix);

}  // namespace
}  // namespace hv::bench
