// The whole Tarvel strip per sample frame: all sections off and every
// section on, with the input mode mixing to mono.
#include "BenchSupport.h"
#include "effects/tarvel/Plugin.h"

namespace hv::bench {
namespace {

void runTarvel(benchmark::State& state, bool allSectionsOn) {
  tarvel::Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  if (allSectionsOn) {
    for (int index : {tarvel::kHPFOn, tarvel::kLPFOn, tarvel::kEQOn, tarvel::kGateOn, tarvel::kCompOn,
                      tarvel::kInvertL})
      plugin.setParameter(index, 1.0f);
    for (int index : {tarvel::kLFGain, tarvel::kLMFGain, tarvel::kHMFGain, tarvel::kHFGain})
      plugin.setParameter(index, 0.7f);
    plugin.setParameter(tarvel::kCPThresh, 0.5f);
    plugin.setParameter(tarvel::kInMode, 1.0f);
  }
  plugin.resume();
  runStereoBlocks(state, plugin);
}

void TarvelSectionsOff(benchmark::State& state) { runTarvel(state, false); }
void TarvelAllSectionsOn(benchmark::State& state) { runTarvel(state, true); }
BENCHMARK(TarvelSectionsOff);
BENCHMARK(TarvelAllSectionsOn);

}  // namespace
}  // namespace hv::bench
