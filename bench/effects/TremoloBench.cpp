// The whole Tremolo per sample frame: at its defaults (the cosine, no
// depth), and synced with the softened square at full depth.
#include "BenchSupport.h"
#include "effects/tremolo/Plugin.h"

namespace hv::bench {
namespace {

using namespace tremolo;

void TremoloDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void TremoloSyncedSquare(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kShape, 0.5f}, {kRate, 0.6f}, {kDepth, 1.0f}});
}

BENCHMARK(TremoloDefaults);
BENCHMARK(TremoloSyncedSquare);

}  // namespace
}  // namespace hv::bench
