// The whole Reverb per sample frame: at its defaults, and as a long synced
// hall with the input filters working.
#include "BenchSupport.h"
#include "effects/reverb/Plugin.h"

namespace hv::bench {
namespace {

using namespace reverb;

void ReverbDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void ReverbSyncedHall(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kPredelay, 0.6f}, {kRoomsize, 1.0f}, {kDamping, 0.2f},
                            {kLowCut, 0.3f}, {kHighCut, 0.6f}, {kDensity, 0.8f}, {kMix, 0.7f}});
}

BENCHMARK(ReverbDefaults);
BENCHMARK(ReverbSyncedHall);

}  // namespace
}  // namespace hv::bench
