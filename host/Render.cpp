/*
 * Drives an Instance through audio in fixed blocks. `render` checks the options and picks the 32-
 * or 64-bit template. That template sets up the buffer layout, then for each block applies due
 * parameter changes, fills the inputs from the source channels, calls process and copies the
 * outputs into the result. `benchmark` shares the option check and builds the same kind of pointer
 * arrays over pre-generated signals, then times a second pass after a warm-up. Both advance the
 * host transport after every block.
 */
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
  // Pins 0 and 1 read the main audio, pins 2 and 3 read the auxiliary audio as its channels 0 and
  // 1; pin 4 and above get no source and so silence.
  const AudioData* audio = pin < 2 ? &main : auxiliary;
  const int local = pin < 2 ? pin : pin - 2;
  if (audio == nullptr || audio->channels.empty() || pin >= 4) return nullptr;
  // A mono source feeds both pins of its pair; a stereo main with a four-input effect and no
  // auxiliary leaves pins 2 and 3 silent.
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
  // In place, output o shares buffer o with input o, so two inputs and two outputs need 2 buffers;
  // with separate buffers the outputs follow the inputs, at buffers 2 and 3.
  const size_t bufferCount = options.inPlace ? std::max(inputs, outputs) : inputs + outputs;
  std::vector<std::vector<Sample>> buffers(bufferCount, std::vector<Sample>(block));
  // At least one slot each, so data() gives a valid array even for an effect with no inputs or
  // outputs.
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
  // stable_sort keeps list order for changes on the same frame, so the later one is set last and
  // wins.
  std::vector<ParameterChange> changes = options.changes;
  std::stable_sort(changes.begin(), changes.end(),
                   [](const ParameterChange& a, const ParameterChange& b) { return a.frame < b.frame; });
  auto nextChange = changes.begin();
  for (size_t start = 0; start < frames; start += block) {
    const size_t count = std::min(block, frames - start);
    // A change is applied before the first block whose start is at or after its frame: with blocks
    // of 512, a change at frame 700 lands before the block at 1024, and one past the last block
    // start is never applied.
    for (; nextChange != changes.end() && nextChange->frame <= start; ++nextChange) {
      instance.setParameter(nextChange->index, nextChange->value);
    }
    for (size_t i = 0; i < inputs; ++i) {
      Sample* destination = inputPointers[i];
      const std::vector<double>* source = sources[i];
      for (size_t n = 0; n < count; ++n) {
        const size_t frame = start + n;
        // Frames past the end of a shorter source, such as auxiliary audio shorter than main, read
        // as silence.
        destination[n] = source != nullptr && frame < source->size()
                             ? static_cast<Sample>((*source)[frame])
                             : Sample(0);
      }
    }
    if (!instance.process(inputPointers.data(), outputPointers.data(), static_cast<VstInt32>(count))) {
      // The output keeps whatever earlier blocks already copied into it.
      return false;
    }
    instance.context().advanceTransport(static_cast<VstInt32>(count));
    for (size_t o = 0; o < outputs; ++o) {
      // Only the first `count` samples are copied, which matters on the last, shorter block.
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
  // The required processing matches the precision: 64-bit needs double replacing, 32-bit needs
  // replacing.
  if (options.doublePrecision ? !instance.canDoubleReplace() : !instance.canReplace()) {
    error = options.doublePrecision ? "the effect offers no 64-bit processing"
                                    : "the effect offers no 32-bit replacing processing";
    return false;
  }
  return true;
}

// Only the process calls are timed: the input is converted beforehand and
// the outputs go to one block of scratch, so the host adds next to nothing.
template <typename Sample>
std::optional<double> timeProcessing(Instance& instance, double seconds, int sampleRate,
                                     const RenderOptions& options, const BenchSignals& signals) {
  const auto inputs = static_cast<size_t>(std::max(instance.numInputs(), 0));
  const auto outputs = static_cast<size_t>(std::max(instance.numOutputs(), 0));
  const auto block = static_cast<size_t>(options.blockSize);
  // Truncated: 0.5 s at 44100 Hz gives 22050 frames; under one frame returns nullopt.
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  if (frames == 0) return std::nullopt;
  // generateSignal is asked for at least one channel and as many as there are inputs, so
  // main.channels[i] exists for every input below.
  const int channels = std::max<int>(static_cast<int>(inputs), 1);
  const AudioData main = generateSignal(signals.main, sampleRate, frames, channels);
  const AudioData sidechain =
      signals.sidechain ? generateSignal(*signals.sidechain, sampleRate, frames, 2) : AudioData{};
  std::vector<std::vector<Sample>> input(inputs);
  for (size_t i = 0; i < inputs; ++i) {
    // With a sidechain, inputs 2 and 3 take its two channels, while all other inputs, including
    // any beyond 3, take main's.
    const bool fromSidechain = signals.sidechain && i >= 2 && i < 4;
    const std::vector<double>& source = fromSidechain ? sidechain.channels[i - 2] : main.channels[i];
    input[i].assign(source.begin(), source.end());
  }
  std::vector<std::vector<Sample>> scratch(options.inPlace ? std::max(inputs, outputs) : outputs,
                                           std::vector<Sample>(block));
  std::vector<Sample*> inputPointers(std::max<size_t>(inputs, 1), nullptr);
  std::vector<Sample*> outputPointers(std::max<size_t>(outputs, 1), nullptr);
  for (size_t o = 0; o < outputs; ++o) outputPointers[o] = scratch[o].data();
  // In place, inputs and outputs are the same buffers, as many as either needs.
  std::vector<Sample*> sharedPointers(std::max<size_t>(scratch.size(), 1), nullptr);
  for (size_t b = 0; b < scratch.size(); ++b) sharedPointers[b] = scratch[b].data();

  auto pass = [&](size_t count) -> bool {
    for (size_t start = 0; start < count; start += block) {
      const size_t length = std::min(block, count - start);
      for (size_t i = 0; i < inputs; ++i) {
        // In place the effect overwrites its inputs, so each block's input is copied into the
        // shared scratch; separate inputs are passed as pointers into the converted signal, with
        // no copy.
        if (options.inPlace) {
          std::copy(input[i].begin() + static_cast<std::ptrdiff_t>(start),
                    input[i].begin() + static_cast<std::ptrdiff_t>(start + length), scratch[i].begin());
        } else {
          inputPointers[i] = input[i].data() + start;
        }
      }
      Sample** in = options.inPlace ? sharedPointers.data() : inputPointers.data();
      Sample** out = options.inPlace ? sharedPointers.data() : outputPointers.data();
      if (!instance.process(in, out, static_cast<VstInt32>(length))) return false;
      instance.context().advanceTransport(static_cast<VstInt32>(length));
    }
    return true;
  };

  using Clock = std::chrono::steady_clock;
  instance.context().setRecording(false);
  // The warm-up runs at most half a second of frames and also advances the transport; its failure
  // skips the timed pass.
  const bool warm = pass(std::min(frames, static_cast<size_t>(sampleRate) / 2));
  const auto begin = Clock::now();
  const bool done = warm && pass(frames);
  const auto elapsed = Clock::now() - begin;
  // Restored before the failure check, so recording is back on whatever the outcome.
  instance.context().setRecording(true);
  if (!done) return std::nullopt;
  // For example, 11,025,000 ns over 22050 frames gives 500 ns per frame.
  return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(frames);
}

}  // namespace

bool render(Instance& instance, const AudioData& main, const AudioData* auxiliary,
            const RenderOptions& options, AudioData& output, std::string& error) {
  if (!validOptions(instance, options, error)) return false;
  const bool done = options.doublePrecision
                        ? renderWith<double>(instance, main, auxiliary, options, output)
                        : renderWith<float>(instance, main, auxiliary, options, output);
  // After the option check, a process call returning false is the only failure.
  if (!done) error = "the effect refused to process";
  return done;
}

std::optional<double> benchmark(Instance& instance, double seconds, int sampleRate,
                                const RenderOptions& options, const BenchSignals& signals) {
  std::string error;
  // !(seconds > 0.0) also rejects NaN.
  if (!validOptions(instance, options, error) || !(seconds > 0.0) || sampleRate <= 0) {
    return std::nullopt;
  }
  return options.doublePrecision ? timeProcessing<double>(instance, seconds, sampleRate, options, signals)
                                 : timeProcessing<float>(instance, seconds, sampleRate, options, signals);
}

}  // namespace hv::host
