// The whole Delay per sample frame: at its defaults (10 ms, no feedback),
// and synced with feedback, filtered echoes and a narrower image.
#include "BenchSupport.h"
#include "effects/delay/Plugin.h"

namespace hv::bench {
namespace {

using namespace delay;

void DelayDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void DelaySyncedFeedback(benchmark::State& state) {
  runEffect<Plugin>(state, {{kSync, 1.0f}, {kLTime, 0.5f}, {kRTime, 0.6f}, {kLFBack, 0.6f}, {kRFBack, 0.5f},
                            {kCutHP, 0.3f}, {kCutLP, 0.7f}, {kWidth, 0.6f}, {kMix, 0.6f}});
}

BENCHMARK(DelayDefaults);
BENCHMARK(DelaySyncedFeedback);

}  // namespace
}  // namespace hv::bench
