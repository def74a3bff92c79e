// The whole Channel strip per sample frame: all sections off (the limiter's
// delay still runs) and every section on.
#include "BenchSupport.h"
#include "effects/channel/Plugin.h"

namespace hv::bench {
namespace {

void runChannel(benchmark::State& state, bool allSectionsOn) {
  channel::Plugin plugin(nullptr);
  plugin.setSampleRate(48000.0f);
  if (allSectionsOn) {
    for (int index : {channel::kHPFOn, channel::kLPFOn, channel::kEQOn, channel::kGateOn,
                      channel::kCompOn, channel::kLimitOn})
      plugin.setParameter(index, 1.0f);
    for (int index : {channel::kLFGain, channel::kLMFGain, channel::kHMFGain, channel::kHFGain})
      plugin.setParameter(index, 0.7f);
    plugin.setParameter(channel::kCPThresh, 0.5f);
  }
  plugin.resume();
  runStereoBlocks(state, plugin);
}

void ChannelSectionsOff(benchmark::State& state) { runChannel(state, false); }
void ChannelAllSectionsOn(benchmark::State& state) { runChannel(state, true); }
BENCHMARK(ChannelSectionsOff);
BENCHMARK(ChannelAllSectionsOn);

}  // namespace
}  // namespace hv::bench
