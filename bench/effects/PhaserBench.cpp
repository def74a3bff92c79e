// The whole Phaser per sample frame: at its defaults, and synced with all
// twelve stages, full range and feedback.
#include "BenchSupport.h"
#include "effects/phaser/Plugin.h"

namespace hv::bench {
namespace {

using namespace phaser;

void PhaserDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void PhaserTwelveStages(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kRate, 0.6f}, {kRange, 1.0f}, {kStages, 1.0f}, {kFeedback, 0.9f}});
}

BENCHMARK(PhaserDefaults);
BENCHMARK(PhaserTwelveStages);

}  // namespace
}  // namespace hv::bench
