// The whole Wendle per sample frame: at its defaults (the cosine, one mono
// mix), and synced with the softened saw at full width.
#include "BenchSupport.h"
#include "effects/wendle/Plugin.h"

namespace hv::bench {
namespace {

using namespace wendle;

void WendleDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void WendleSyncedSaw(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kShape, 1.0f}, {kRate, 0.6f}, {kWidth, 1.0f}});
}

BENCHMARK(WendleDefaults);
BENCHMARK(WendleSyncedSaw);

}  // namespace
}  // namespace hv::bench
