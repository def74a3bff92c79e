// The whole Channel strip per sample frame: all sections off (the limiter's
// delay still runs) and every section on.
#include "BenchSupport.h"
#include "effects/channel/Plugin.h"

namespace hv::bench {
namespace {

using namespace channel;

void ChannelSectionsOff(benchmark::State& state) { runEffect<Plugin>(state, {}); }

void ChannelAllSectionsOn(benchmark::State& state) {
  runEffect<Plugin>(state, {{kHPFOn, 1.0f},   {kLPFOn, 1.0f},   {kEQOn, 1.0f},    {kGateOn, 1.0f},
                            {kCompOn, 1.0f},  {kLimitOn, 1.0f}, {kLFGain, 0.7f},  {kLMFGain, 0.7f},
                            {kHMFGain, 0.7f}, {kHFGain, 0.7f},  {kCPThresh, 0.5f}});
}

BENCHMARK(ChannelSectionsOff);
BENCHMARK(ChannelAllSectionsOn);

}  // namespace
}  // namespace hv::bench
