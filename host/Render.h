// Runs audio through a configured, resumed Instance in blocks, 32 or 64 bit,
// with separate or shared (in-place) buffers. The main audio feeds inputs 1
// and 2 (a mono file both), the auxiliary audio inputs 3 and 4 of four-input
// effects; missing inputs get silence. The host transport moves on after
// every block. `benchmark` times the same loop over noise.
#pragma once

#include <optional>
#include <string>

#include "AudioData.h"
#include "Instance.h"

namespace hv::host {

struct RenderOptions {
  VstInt32 blockSize = 512;
  bool doublePrecision = false;
  bool inPlace = false;
};

// Output: the effect's outputs, as many frames as `main`, at its rate.
bool render(Instance& instance, const AudioData& main, const AudioData* auxiliary,
            const RenderOptions& options, AudioData& output, std::string& error);

// Nanoseconds per frame of processing `seconds` of noise after a warm-up,
// timing the process calls alone;
// recording of callbacks is off meanwhile. Nullopt when the effect cannot
// process that way.
std::optional<double> benchmark(Instance& instance, double seconds, int sampleRate,
                                const RenderOptions& options);

}  // namespace hv::host
