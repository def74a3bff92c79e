// Runs audio through a configured, resumed Instance in blocks, 32 or 64 bit,
// with separate or shared (in-place) buffers. The main audio feeds inputs 1
// and 2 (a mono file both), the auxiliary audio inputs 3 and 4 of four-input
// effects; missing inputs get silence. The host transport moves on after
// every block. `benchmark` times the same loop over noise or a given signal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AudioData.h"
#include "Instance.h"
#include "Signals.h"

namespace hv::host {

// A parameter change made before the first block that starts at or after
// `frame`, as a host's automation between blocks.
struct ParameterChange {
  size_t frame = 0;
  VstInt32 index = 0;
  float value = 0.0f;
};

struct RenderOptions {
  VstInt32 blockSize = 512;
  bool doublePrecision = false;
  bool inPlace = false;
  std::vector<ParameterChange> changes;  // renders only, in any order
};

// Output: the effect's outputs, as many frames as `main`, at its rate.
bool render(Instance& instance, const AudioData& main, const AudioData* auxiliary,
            const RenderOptions& options, AudioData& output, std::string& error);

// What a benchmark feeds the effect: `main` to every input (each channel its
// own noise stream), or `main` to inputs 1 and 2 and `sidechain` to 3 and 4.
struct BenchSignals {
  SignalSpec main = {.kind = SignalKind::Noise};
  std::optional<SignalSpec> sidechain;
};

// Nanoseconds per frame of processing `seconds` of the signals after a
// warm-up, timing the process calls alone; recording of callbacks is off
// meanwhile. Nullopt when the effect cannot process that way.
std::optional<double> benchmark(Instance& instance, double seconds, int sampleRate,
                                const RenderOptions& options, const BenchSignals& signals = {});

}  // namespace hv::host
