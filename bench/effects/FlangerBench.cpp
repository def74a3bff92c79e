// The whole Flanger per sample frame: at its defaults, and synced with the
// longest delay, full range and feedback.
#include "BenchSupport.h"
#include "effects/flanger/Plugin.h"

namespace hv::bench {
namespace {

using namespace flanger;

void FlangerDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void FlangerSynced(benchmark::State& state) {
  runEffect<Plugin>(state,
                    {{kSync, 1.0f}, {kRate, 0.6f}, {kDelay, 1.0f}, {kRange, 1.0f}, {kFeedback, 0.9f}, {kDepth, 0.7f}});
}

BENCHMARK(FlangerDefaults);
BENCHMARK(FlangerSynced);

}  // namespace
}  // namespace hv::bench
