#include "Render.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "Signals.h"

namespace hv::host {

namespace {

// The source of input `pin`: which audio and which of its channels, if any.
const std::vector<double>* inputSource(VstInt32 pin, const AudioData& main,
                                       const AudioData* auxiliary) {
  const AudioData* audio = pin < 2 ? &main : auxiliary;
  const int local = pin < 2 ? pin : pin - 2;
  if (audio == nullptr || audio->channels.empty() || pin >= 4) return nullptr;
  if (audio->channelCount() == 1) return &audio->channels[0];
  if (local < audio->channelCount()) return &audio->channels[static_cast<size_t>(local)];
  return nullptr;
}

template <typename Sample>
bool renderWith(Instance& instance, const AudioData& main, const AudioData* auxiliary,
                const RenderOptions& options, AudioData& output) {
  const auto inputs = static_cast<size_t>(std::max(instance.numInputs(), 0));
  const auto outputs = static_cast<size_t>(std::max(instance.numOutputs(), 0));
  const auto block = static_cast<size_t>(options.blockSize);
  const size_t frames = main.frames();
  const size_t bufferCount = options.inPlace ? std::max(inputs, outputs) : inputs + outputs;
  std::vector<std::vector<Sample>> buffers(bufferCount, std::vector<Sample>(block));
  std::vector<Sample*> inputPointers(std::max<size_t>(inputs, 1), nullptr);
  std::vector<Sample*> outputPointers(std::max<size_t>(outputs, 1), nullptr);
  for (size_t i = 0; i < inputs; ++i) inputPointers[i] = buffers[i].data();
  for (size_t i = 0; i < outputs; ++i) {
    outputPointers[i] = buffers[options.inPlace ? i : inputs + i].data();
  }
  std::vector<const std::vector<double>*> sources(inputs);
  for (size_t i = 0; i < inputs; ++i) {
    sources[i] = inputSource(static_cast<VstInt32>(i), main, auxiliary);
  }

  output.sampleRate = main.sampleRate;
  output.resize(static_cast<int>(outputs), frames);
  for (size_t start = 0; start < frames; start += block) {
    const size_t count = std::min(block, frames - start);
    for (size_t i = 0; i < inputs; ++i) {
      Sample* destination = inputPointers[i];
      const std::vector<double>* source = sources[i];
      for (size_t n = 0; n < count; ++n) {
        const size_t frame = start + n;
        destination[n] = source != nullptr && frame < source->size()
                             ? static_cast<Sample>((*source)[frame])
                             : Sample(0);
      }
    }
    if (!instance.process(inputPointers.data(), outputPointers.data(), static_cast<VstInt32>(count))) {
      return false;
    }
    instance.context().advanceTransport(static_cast<VstInt32>(count));
    for (size_t o = 0; o < outputs; ++o) {
      std::copy(outputPointers[o], outputPointers[o] + count, output.channels[o].begin() + static_cast<std::ptrdiff_t>(start));
    }
  }
  return true;
}

bool validOptions(const Instance& instance, const RenderOptions& options, std::string& error) {
  if (options.blockSize <= 0) {
    error = "the block size must be above 0";
    return false;
  }
  if (options.doublePrecision ? !instance.canDoubleReplace() : !instance.canReplace()) {
    error = options.doublePrecision ? "the effect offers no 64-bit processing"
                                    : "the effect offers no 32-bit replacing processing";
    return false;
  }
  return true;
}

}  // namespace

bool render(Instance& instance, const AudioData& main, const AudioData* auxiliary,
            const RenderOptions& options, AudioData& output, std::string& error) {
  if (!validOptions(instance, options, error)) return false;
  const bool done = options.doublePrecision
                        ? renderWith<double>(instance, main, auxiliary, options, output)
                        : renderWith<float>(instance, main, auxiliary, options, output);
  if (!done) error = "the effect refused to process";
  return done;
}

std::optional<double> benchmark(Instance& instance, double seconds, int sampleRate,
                                const RenderOptions& options) {
  std::string error;
  if (!validOptions(instance, options, error) || !(seconds > 0.0) || sampleRate <= 0) {
    return std::nullopt;
  }
  SignalSpec noise;
  noise.kind = SignalKind::Noise;
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  const AudioData input = generateSignal(noise, sampleRate, frames, 4);
  const AudioData warmUp = generateSignal(noise, sampleRate, frames / 4, 4);
  AudioData output;
  instance.context().setRecording(false);
  using Clock = std::chrono::steady_clock;
  render(instance, warmUp, &warmUp, options, output, error);
  const auto start = Clock::now();
  const bool done = render(instance, input, &input, options, output, error);
  const auto elapsed = Clock::now() - start;
  instance.context().setRecording(true);
  if (!done || frames == 0) return std::nullopt;
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
         static_cast<double>(frames);
}

}  // namespace hv::host
