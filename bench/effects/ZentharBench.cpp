// The whole Zenthar per sample frame: at the defaults (the ladder at a
// steady cut-off) and sweeping the state-variable filter at full depth, so
// that the cut-off and its warp move on every frame. Without a host the
// tempo query answers at once; a host's answer adds its own cost.
#include "BenchSupport.h"
#include "effects/zenthar/Plugin.h"

namespace hv::bench {
namespace {

using namespace zenthar;

void ZentharDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void ZentharSweeping(benchmark::State& state) {
  runEffect<Plugin>(state, {{kDepth, 1.0f}, {kRate, 0.5f}, {kRes, 0.6f}, {kType, 0.25f}, {kCut, 0.8f}});
}

void ZentharSweepingLadder(benchmark::State& state) {
  runEffect<Plugin>(state, {{kDepth, 0.0f}, {kRate, 0.5f}, {kRes, 0.6f}, {kShape, 1.0f}, {kCut, 0.8f}});
}

BENCHMARK(ZentharDefaults);
BENCHMARK(ZentharSweeping);
BENCHMARK(ZentharSweepingLadder);

}  // namespace
}  // namespace hv::bench
