// The whole Limiter per sample frame: quiet material (no reduction) and
// material driven well into the threshold and the ceiling.
#include "BenchSupport.h"
#include "effects/limiter/Plugin.h"

namespace hv::bench {
namespace {

using namespace limiter;

void LimiterQuiet(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void LimiterLimiting(benchmark::State& state) {
  runEffect<Plugin>(state, {{kInput, 0.8f}, {kThresh, 0.6f}, {kClip, 0.4f}, {kRelease, 0.5f}});
}

BENCHMARK(LimiterQuiet);
BENCHMARK(LimiterLimiting);

}  // namespace
}  // namespace hv::bench
