// The whole Ulvane per sample frame: at its defaults, and synced with
// cross-feed, filtered echoes and the lines on their sides.
#include "BenchSupport.h"
#include "effects/ulvane/Plugin.h"

namespace hv::bench {
namespace {

using namespace ulvane;

void UlvaneDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void UlvaneSyncedPingPong(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kTime, 0.5f}, {kFeedback, 0.7f}, {kCutHP, 0.3f}, {kCutLP, 0.7f},
                            {kWidth, 1.0f}, {kMix, 0.6f}});
}

BENCHMARK(UlvaneDefaults);
BENCHMARK(UlvaneSyncedPingPong);

}  // namespace
}  // namespace hv::bench
