// The whole Utility per sample frame: at its defaults, and working with a
// pan law, an input mode, the matrix and the hard clip.
#include "BenchSupport.h"
#include "effects/utility/Plugin.h"

namespace hv::bench {
namespace {

using namespace utility;

void UtilityDefaults(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void UtilitySsl45MidSide(benchmark::State& state) {
  runEffect<Plugin>(state, {{kTrim, 0.7f}, {kPan, 0.3f}, {kLevel, 0.8f}, {kInMode, 0.8f}, {kInvertL, 1.0f},
                            {kPanLaw, 2.0f / 3.0f}, {kMidSide, 1.0f}, {kHardClip, 1.0f}});
}

BENCHMARK(UtilityDefaults);
BENCHMARK(UtilitySsl45MidSide);

}  // namespace
}  // namespace hv::bench
