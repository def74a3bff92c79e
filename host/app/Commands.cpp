/*
 * Carries out an hv-host command once the options are parsed. runCommand hands compare and bench
 * requests to their own routines. Otherwise it settles a sample rate and has prepare load and
 * configure the first plug-in, printing it unless quiet. It then renders and pictures the editor
 * as asked, printing dialogs and writing host records last. prepare and settingIndex serve both
 * the bench and single-effect paths, so parameters resolve the same way in each. Every routine
 * returns the exit code, writing results to out and problems, prefixed "hv-host:", to err.
 */
#include "Commands.h"

#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "Editor.h"
#include "EditorScript.h"
#include "Options.h"
#include "Report.h"
#include "base/TextFormat.h"
#include "host/CommandText.h"
#include "host/Compare.h"
#include "host/Instance.h"
#include "host/Render.h"
#include "host/WavFile.h"

namespace hv::host::app {
namespace {

// Used when neither the options nor an input file give a rate.
constexpr double kDefaultSampleRate = 48000.0;

// Exit codes: 0 within tolerance, 1 beyond, 2 when a file cannot be read or the two cannot be
// compared. The second file is read only if the first was.
int runCompare(const Options& options, std::ostream& out, std::ostream& err) {
  AudioData a, b;
  std::string error;
  if (!readWav(options.compareA, a, error) || !readWav(options.compareB, b, error)) {
    err << "hv-host: " << error << "\n";
    return 2;
  }
  const Comparison result = compareAudio(a, b);
  if (!result.comparable) {
    out << "not comparable: " << result.reason << "\n";
    return 2;
  }
  out << hv::formatString("max difference %g at frame %d, channel %d\n", result.maxDifference,
                                static_cast<int>(result.frameOfMax), result.channelOfMax + 1);
  const bool within = result.within(options.tolerance);
  out << (within ? "within" : "beyond") << hv::formatString(" tolerance %g\n", options.tolerance);
  return within ? 0 : 1;
}

// The index a setting names: a name first, so that an effect may name a
// parameter "3"; else an index. -1 (reported) when the effect has neither.
VstInt32 settingIndex(Instance& instance, const ParameterSetting& setting, std::ostream& err) {
  // Target "3" picks a parameter named "3" if there is one, else index 3, taken only if the effect
  // has at least four parameters.
  VstInt32 index = instance.findParameter(setting.target);
  if (index < 0) {
    const std::optional<long long> number = parseInteger(setting.target);
    if (number && *number >= 0 && *number < instance.numParams()) {
      index = static_cast<VstInt32>(*number);
    }
  }
  if (index < 0) err << "hv-host: " << instance.effectName() << " has no parameter " << setting.target << "\n";
  return index;
}

// The settings of plug-in p alone.
const std::vector<ParameterSetting>& ownSettings(const Options& options, size_t p) {
  // A static empty list, so the returned reference stays valid for plug-ins given no settings of
  // their own.
  static const std::vector<ParameterSetting> none;
  return p < options.pluginSettings.size() ? options.pluginSettings[p] : none;
}

// Loads and configures one effect: rate, block size, time, dialogs, the
// parameters of every plug-in and then its own.
std::unique_ptr<Instance> prepare(const std::string& path, const std::vector<ParameterSetting>& ownSettings,
                                  const Options& options, double sampleRate, std::ostream& err) {
  std::string error;
  std::unique_ptr<Instance> instance = Instance::load(path, error);
  if (!instance) {
    err << "hv-host: " << error << "\n";
    return nullptr;
  }
  HostContext& context = instance->context();
  context.setTime(options.time);
  // Dialogs are printed with their answers once the command is done.
  context.setDialogHandler(answerDialogs(options.answerSave, options.answerOpen));
  instance->setSampleRate(static_cast<float>(sampleRate));
  instance->setBlockSize(options.blockSize);
  // Shared settings go first, so an own setting of the same parameter wins. The first unknown
  // parameter aborts, and the unique_ptr unloads the effect.
  for (const auto* settings : {&options.settings, &ownSettings}) {
    for (const ParameterSetting& setting : *settings) {
      const VstInt32 index = settingIndex(*instance, setting, err);
      if (index < 0) return nullptr;
      instance->setParameter(index, setting.value);
    }
  }
  // Comes only after rate, block size and parameters are set.
  instance->resume();
  return instance;
}

// printed counts the dialogs already shown and is advanced here, so repeated calls print each
// dialog once.
void printNewDialogs(Instance& instance, size_t& printed, std::ostream& out) {
  const std::vector<DialogRecord> dialogs = instance.context().dialogs();
  for (; printed < dialogs.size(); ++printed) {
    out << "Dialog:     " << describeDialog(dialogs[printed]) << "\n";
  }
}

// One plug-in of a benchmark and its measurements, 32-bit and 64-bit.
struct BenchEntry {
  std::unique_ptr<Instance> instance;
  std::string label;
  // Index 0 holds 32-bit runs and index 1 64-bit runs, one value per round that gave a figure.
  std::vector<double> nanos[2];
  // Once benchmark gives no figure for a width, later rounds skip it and it prints as "-", even if
  // earlier rounds measured it.
  bool refused[2] = {false, false};
};

// Rounds of 3, 1, 2, 4 sort to 1, 2, 3, 4: best 1, median (2 + 3) / 2 = 2.5. A single round prints
// its one value alone.
std::string benchFigures(const std::vector<double>& nanos, bool refused, int rounds) {
  if (refused || nanos.empty()) return "-";
  if (rounds == 1) return hv::formatString("%.2f ns/frame", nanos[0]);
  std::vector<double> sorted = nanos;
  std::sort(sorted.begin(), sorted.end());
  const size_t middle = sorted.size() / 2;
  const double median = sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
  return hv::formatString("best %.2f median %.2f ns/frame", sorted.front(), median);
}

// Every plug-in in turn, round after round, so that a change in the
// machine's load falls on all of them alike.
int runBench(const Options& options, std::ostream& out, std::ostream& err) {
  // Unlike the render path, the rate is never taken from an input file.
  const double rate = options.sampleRate > 0.0 ? options.sampleRate : kDefaultSampleRate;
  BenchSignals signals;
  if (options.inputSignal) signals.main = *options.inputSignal;
  signals.sidechain = options.sidechainSignal;
  out << hv::formatString("%d Hz, blocks of %d, %g s of %s per measurement", static_cast<int>(rate),
                          options.blockSize, options.benchSeconds, options.inputSignal ? "signal" : "noise");
  if (options.benchRounds > 1) out << hv::formatString(", %d rounds", options.benchRounds);
  out << "\n";
  int result = 0;
  std::vector<BenchEntry> entries;
  for (size_t p = 0; p < options.plugins.size(); ++p) {
    std::unique_ptr<Instance> instance = prepare(options.plugins[p], ownSettings(options, p), options, rate, err);
    // A plug-in that fails to load makes the exit code 1, yet the others are still measured.
    if (!instance) {
      result = 1;
      continue;
    }
    std::string label = instance->effectName() + " (" + options.plugins[p];
    for (const ParameterSetting& setting : ownSettings(options, p)) {
      label += hv::formatString(" %s=%g", setting.target.c_str(), static_cast<double>(setting.value));
    }
    entries.push_back({std::move(instance), label + "):", {}, {false, false}});
  }
  // With bench32Only, only index 0 is measured and printed.
  const int widths = options.bench32Only ? 1 : 2;
  for (int round = 0; round < options.benchRounds; ++round) {
    for (BenchEntry& entry : entries) {
      for (int width = 0; width < widths; ++width) {
        if (entry.refused[width]) continue;
        RenderOptions render;
        render.blockSize = options.blockSize;
        render.doublePrecision = width == 1;
        render.inPlace = options.inPlace;
        const std::optional<double> nanos =
            benchmark(*entry.instance, options.benchSeconds, static_cast<int>(rate), render, signals);
        if (nanos) {
          entry.nanos[width].push_back(*nanos);
        } else {
          entry.refused[width] = true;
        }
      }
    }
  }
  for (const BenchEntry& entry : entries) {
    std::string line = entry.label;
    for (int width = 0; width < widths; ++width) {
      line += width == 1 ? "  64-bit " : "  32-bit ";
      line += benchFigures(entry.nanos[width], entry.refused[width], options.benchRounds);
    }
    out << line << "\n";
  }
  return result;
}

// A generated signal is made at the effect's rate with lengthSeconds times rate frames (2 s at
// 48000 Hz gives 96000), so only a file can arrive at another rate.
bool loadInput(const std::string& file, const std::optional<SignalSpec>& signal, double rate,
               const Options& options, AudioData& audio, std::ostream& err) {
  if (signal) {
    audio = generateSignal(*signal, static_cast<int>(rate),
                           static_cast<size_t>(options.lengthSeconds * rate), options.signalChannels);
    return true;
  }
  std::string error;
  if (!readWav(file, audio, error)) {
    err << "hv-host: " << error << "\n";
    return false;
  }
  return true;
}

int runRender(Instance& instance, const Options& options, double rate, std::ostream& out,
              std::ostream& err) {
  AudioData main, sidechain;
  if (!loadInput(options.inputFile, options.inputSignal, rate, options, main, err)) return 1;
  if (main.sampleRate != static_cast<int>(rate)) {
    err << "hv-host: warning: the input is at " << main.sampleRate << " Hz and the effect runs at "
        << static_cast<int>(rate) << " Hz; nothing is resampled\n";
  }
  const bool haveSidechain = !options.sidechainFile.empty() || options.sidechainSignal.has_value();
  if (haveSidechain && !loadInput(options.sidechainFile, options.sidechainSignal, rate, options, sidechain, err)) {
    return 1;
  }
  // Only a warning: the side-chain is still loaded and passed to render.
  if (haveSidechain && instance.numInputs() < 4) {
    err << "hv-host: warning: the effect has " << instance.numInputs()
              << " inputs; the side-chain is not used\n";
  }
  RenderOptions render;
  render.blockSize = options.blockSize;
  render.doublePrecision = options.doublePrecision;
  render.inPlace = options.inPlace;
  for (const TimedSetting& timed : options.timedSettings) {
    const VstInt32 index = settingIndex(instance, timed.setting, err);
    if (index < 0) return 1;
    // The frame is seconds times rate, truncated: 0.5 s at 44100 Hz gives frame 22050.
    render.changes.push_back({static_cast<size_t>(timed.seconds * rate), index, timed.setting.value});
  }
  AudioData output;
  std::string error;
  // Tempo-synchronised effects ask for the time twice a frame: keep those
  // records only when they are wanted.
  instance.context().setRecording(!options.recordFile.empty());
  const bool rendered =
      hv::host::render(instance, main, haveSidechain ? &sidechain : nullptr, render, output, error);
  // Turned back on so that later steps, such as the editor, are recorded whatever the render used.
  instance.context().setRecording(true);
  if (!rendered) {
    err << "hv-host: " << error << "\n";
    return 1;
  }
  out << hv::formatString("Rendered:   %d frames at %d Hz, %s bits", static_cast<int>(output.frames()),
                                output.sampleRate, options.doublePrecision ? "64" : "32");
  for (int channel = 0; channel < output.channelCount(); ++channel) {
    double peak = 0.0;
    for (double sample : output.channels[static_cast<size_t>(channel)]) {
      // Peak of absolute values, printed per channel counted from 1.
      peak = std::max(peak, sample < 0.0 ? -sample : sample);
    }
    out << hv::formatString(", peak %d %.6f", channel + 1, peak);
  }
  out << "\n";
  if (!options.outputFile.empty()) {
    // Always written as 32-bit float, whatever precision the render used.
    if (!writeWav(options.outputFile, output, SampleFormat::Float32, error)) {
      err << "hv-host: " << error << "\n";
      return 1;
    }
    out << "Output:     " << options.outputFile << "\n";
  }
  return 0;
}

}  // namespace

// Outside compare and bench, options.plugins must hold at least one path.
int runCommand(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.compare) return runCompare(options, out, err);
  if (options.bench) return runBench(options, out, err);

  double rate = options.sampleRate;
  // Probing decodes the whole input file just to learn its rate; a generated signal leaves the
  // rate at zero here and gets the default.
  if (rate <= 0.0 && !options.inputFile.empty()) {
    AudioData probe;
    std::string error;
    if (!readWav(options.inputFile, probe, error)) {
      err << "hv-host: " << error << "\n";
      return 1;
    }
    rate = probe.sampleRate;
  }
  if (rate <= 0.0) rate = kDefaultSampleRate;

  std::unique_ptr<Instance> instance = prepare(options.plugins[0], ownSettings(options, 0), options, rate, err);
  if (!instance) return 1;
  size_t dialogsPrinted = 0;
  if (!options.quiet) {
    printIdentity(*instance, out);
    printParameters(*instance, out);
  }
  int result = 0;
  if (options.wantsRender()) result = runRender(*instance, options, rate, out, err);
  // The editor runs only if the render succeeded or none was asked.
  if (result == 0 && !options.editorPng.empty()) {
    result = runEditor(*instance, options, out, err);
    printNewDialogs(*instance, dialogsPrinted, out);
  }
  // Prints dialogs raised by the render when the editor step did not run; after the editor it
  // finds nothing new.
  printNewDialogs(*instance, dialogsPrinted, out);
  // Failing to write records turns an otherwise successful run into exit code 1.
  if (!options.recordFile.empty() && !writeRecords(instance->context().records(), options.recordFile)) {
    err << "hv-host: cannot write " << options.recordFile << "\n";
    result = 1;
  }
  return result;
}

}  // namespace hv::host::app

