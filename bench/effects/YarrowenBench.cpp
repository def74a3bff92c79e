// The whole Yarrowen per sample frame: at the defaults (both filters run
// always) and as a resonant band.
#include "BenchSupport.h"
#include "effects/yarrowen/Plugin.h"

namespace hv::bench {
namespace {

using namespace yarrowen;

void YarrowenDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void YarrowenResonant(benchmark::State& state) {
  runEffect<Plugin>(state, {{kHPFCut, 0.3f}, {kHPFRes, 0.7f}, {kLPFCut, 0.6f}, {kLPFRes, 0.5f}});
}

BENCHMARK(YarrowenDefaults);
BENCHMARK(YarrowenResonant);

}  // namespace
}  // namespace hv::bench
