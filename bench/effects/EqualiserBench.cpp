// The whole Equaliser per sample frame: at the defaults (every band and the
// low cut skipped) and with all four bands and the low cut working.
#include "BenchSupport.h"
#include "effects/equaliser/Plugin.h"

namespace hv::bench {
namespace {

using namespace equaliser;

void EqualiserDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void EqualiserFourBands(benchmark::State& state) {
  runEffect<Plugin>(state, {{kLFGain, 0.7f},
                            {kLMFGain, 0.3f},
                            {kHMFGain, 0.6f},
                            {kHFGain, 0.8f},
                            {kHFPeakOn, 0.0f},
                            {kLMFQ, 0.5f},
                            {kLoCut, 0.2f}});
}

BENCHMARK(EqualiserDefaults);
BENCHMARK(EqualiserFourBands);

}  // namespace
}  // namespace hv::bench
