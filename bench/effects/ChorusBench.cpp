// The whole Chorus per sample frame: at its defaults, and synced with the
// longest delay and full range.
#include "BenchSupport.h"
#include "effects/chorus/Plugin.h"

namespace hv::bench {
namespace {

using namespace chorus;

void ChorusDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void ChorusSynced(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kRate, 0.6f}, {kDelay, 1.0f}, {kRange, 1.0f}, {kDepth, 0.7f}});
}

BENCHMARK(ChorusDefaults);
BENCHMARK(ChorusSynced);

}  // namespace
}  // namespace hv::bench
