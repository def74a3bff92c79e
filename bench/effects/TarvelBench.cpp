// The whole Tarvel strip per sample frame: all sections off and every
// section on, with the input mode mixing to mono.
#include "BenchSupport.h"
#include "effects/tarvel/Plugin.h"

namespace hv::bench {
namespace {

using namespace tarvel;

void TarvelSectionsOff(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void TarvelAllSectionsOn(benchmark::State& state) {
  runEffect<Plugin>(state, {{kHPFOn, 1.0f},   {kLPFOn, 1.0f},   {kEQOn, 1.0f},     {kGateOn, 1.0f},
                            {kCompOn, 1.0f},  {kInvertL, 1.0f}, {kLFGain, 0.7f},   {kLMFGain, 0.7f},
                            {kHMFGain, 0.7f}, {kHFGain, 0.7f},  {kCPThresh, 0.5f}, {kInMode, 1.0f}});
}

BENCHMARK(TarvelSectionsOff);
BENCHMARK(TarvelAllSectionsOn);

}  // namespace
}  // namespace hv::bench
