// The whole Filter per sample frame: at the defaults (one low-pass stage)
// and at its heaviest, the band-pass at 48 dB per octave.
#include "BenchSupport.h"
#include "effects/filter/Plugin.h"

namespace hv::bench {
namespace {

using namespace filter;

void FilterDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void FilterBandPass48(benchmark::State& state) { runEffect<Plugin>(state, {{kMode, 0.7f}, {kSlope, 1.0f}}); }

BENCHMARK(FilterDefaults);
BENCHMARK(FilterBandPass48);

}  // namespace
}  // namespace hv::bench
