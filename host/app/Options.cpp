/*
 * Parses the command line into an Options value in one left-to-right pass, then checks how the
 * options combine. A leading "compare" switches to a mode that takes only --help, --tolerance and
 * two file names. Options that take a value consume the next argument. Numeric ones are
 * range-checked, and counts must also be whole. Script options append ScriptEvents in command-line
 * order, and --shift, --ctrl and --alt change the last one. Every argument that does not start
 * with '-' is a plug-in path and gets its own empty list of --plugin-set settings. Failures return
 * nullopt with a message in `error`.
 */
#include "Options.h"

#include <cmath>
#include <functional>
#include <map>

#include "EditorScript.h"
#include "host/CommandText.h"

namespace hv::host::app {

namespace {

// "X,Y[,...]": exactly `count` whole numbers.
std::optional<std::vector<int>> integers(const std::string& text, size_t count) {
  // "10,20" for a count of 3 fails on the number of parts. A part that parseInteger rejects, or
  // one outside ±100000, fails the whole value.
  const std::vector<std::string> parts = splitText(text, ',');
  if (parts.size() != count) return std::nullopt;
  std::vector<int> values;
  for (const std::string& part : parts) {
    const std::optional<long long> value = parseInteger(part);
    if (!value || *value < -100000 || *value > 100000) return std::nullopt;
    values.push_back(static_cast<int>(*value));
  }
  return values;
}

// The names' flags are OR-ed together. "start,recording" gives playing | changed | recording,
// while "stopped" adds nothing, so "stopped,playing" means playing. One unknown name fails the
// whole value.
std::optional<VstInt32> transportFlags(const std::string& text) {
  static const std::map<std::string, VstInt32> names = {
      {"playing", kVstTransportPlaying},
      {"start", kVstTransportPlaying | kVstTransportChanged},
      {"changed", kVstTransportChanged},
      {"recording", kVstTransportRecording},
      {"cycle", kVstTransportCycleActive},
      {"stopped", 0},
  };
  VstInt32 flags = 0;
  for (const std::string& name : splitText(text, ',')) {
    const auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    flags |= found->second;
  }
  return flags;
}

// "NAME=VALUE" or "INDEX=VALUE".
std::optional<ParameterSetting> parameterSetting(const std::string& text) {
  // Splits at the last '=', so a name that contains '=' keeps it: "a=b=0.5" sets "a=b" to 0.5.
  // Fails when there is no '=', the name is empty or the value does not parse. The value is not
  // range-checked here.
  const size_t equals = text.rfind('=');
  const std::optional<double> parsed =
      equals == std::string::npos ? std::nullopt : parseNumber(text.substr(equals + 1));
  if (!parsed || equals == 0) return std::nullopt;
  return ParameterSetting{text.substr(0, equals), static_cast<float>(*parsed)};
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  size_t i = 0;
  // Stores the message and returns nullopt, which converts to the function's optional<Options>, so
  // every error path is simply "return fail(...)".
  auto fail = [&error](const std::string& message) {
    error = message;
    return std::nullopt;
  };

  // "compare" is a mode only as the first argument. Anywhere else it counts as a plug-in path.
  if (!arguments.empty() && arguments[0] == "compare") {
    options.compare = true;
    i = 1;
  }
  while (i < arguments.size()) {
    const std::string& argument = arguments[i++];
    // The value of an option that takes one.
    std::string value;
    // Advances i past the value without looking at it, so in "--output --quiet" the text "--quiet"
    // becomes the output path.
    auto takeValue = [&]() -> bool {
      if (i >= arguments.size()) return false;
      value = arguments[i++];
      return true;
    };
    // Both bounds are inclusive. On failure, out keeps its previous value and the caller fails the
    // whole parse.
    auto number = [&](double& out, double minimum, double maximum) -> bool {
      if (!takeValue()) return false;
      const std::optional<double> parsed = parseNumber(value);
      if (!parsed || *parsed < minimum || *parsed > maximum) return false;
      out = *parsed;
      return true;
    };
    const std::string bad = "invalid or missing value for " + argument;

    // --help and --tolerance are tested before the compare branch, so they work in both modes. In
    // compare mode every other argument must be a file name.
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--tolerance") {
      if (!number(options.tolerance, 0.0, 1e300)) return fail(bad);
    } else if (options.compare) {
      // The first file fills compareA and the second compareB. A third file, or any option but the
      // two above, is an error.
      if (!argument.empty() && argument[0] == '-') return fail("unknown option for compare: " + argument);
      if (options.compareA.empty()) {
        options.compareA = argument;
      } else if (options.compareB.empty()) {
        options.compareB = argument;
      } else {
        return fail("compare takes two files");
      }
    } else if (argument == "--rate") {
      if (!number(options.sampleRate, 1.0, 1536000.0)) return fail(bad);
    } else if (argument == "--block") {
      double block = 0.0;
      // Block sizes must be whole: 512 is taken and 512.5 rejected.
      if (!number(block, 1.0, 1048576.0) || block != std::floor(block)) return fail(bad);
      options.blockSize = static_cast<int>(block);
    } else if (argument == "--set" || argument == "--plugin-set") {
      if (!takeValue()) return fail(bad);
      const std::optional<ParameterSetting> setting = parameterSetting(value);
      if (!setting) return fail(argument + " takes NAME=VALUE or INDEX=VALUE: " + value);
      if (argument == "--set") {
        options.settings.push_back(*setting);
      } else if (options.plugins.empty()) {
        return fail("--plugin-set follows the plug-in it sets");
      } else {
        options.pluginSettings.back().push_back(*setting);
      }
    } else if (argument == "--set-at") {
      double seconds = 0.0;
      if (!number(seconds, 0.0, 3600.0)) return fail(bad);
      // Takes two arguments, seconds first. A bad second argument gets its own message rather than
      // `bad`.
      const std::optional<ParameterSetting> setting = takeValue() ? parameterSetting(value) : std::nullopt;
      if (!setting) return fail("--set-at takes SECONDS NAME=VALUE or SECONDS INDEX=VALUE");
      options.timedSettings.push_back({seconds, *setting});
    } else if (argument == "--tempo") {
      if (!number(options.time.tempo, 1.0, 1000.0)) return fail(bad);
    } else if (argument == "--time-sig") {
      if (!takeValue()) return fail(bad);
      const std::vector<std::string> parts = splitText(value, '/');
      // "6/8" gives 6 and 8. Any denominator from 1 to 64 is accepted, not only powers of two.
      const auto numerator = parts.size() == 2 ? parseInteger(parts[0]) : std::nullopt;
      const auto denominator = parts.size() == 2 ? parseInteger(parts[1]) : std::nullopt;
      if (!numerator || !denominator || *numerator < 1 || *numerator > 64 || *denominator < 1 ||
          *denominator > 64) {
        return fail("--time-sig takes N/D, for example 6/8");
      }
      options.time.timeSigNumerator = static_cast<VstInt32>(*numerator);
      options.time.timeSigDenominator = static_cast<VstInt32>(*denominator);
    } else if (argument == "--position") {
      if (!number(options.time.samplePosition, 0.0, 1e15)) return fail(bad);
    } else if (argument == "--transport") {
      // Replaces earlier --transport flags; it does not add to them.
      const std::optional<VstInt32> flags = takeValue() ? transportFlags(value) : std::nullopt;
      if (!flags) return fail("--transport takes playing, start, recording, cycle or stopped, comma-separated");
      options.time.transportFlags = *flags;
    } else if (argument == "--no-time-info") {
      options.time.enabled = false;
    } else if (argument == "--input" || argument == "--sidechain") {
      if (!takeValue()) return fail(bad);
      (argument == "--input" ? options.inputFile : options.sidechainFile) = value;
    } else if (argument == "--signal" || argument == "--sidechain-signal") {
      if (!takeValue()) return fail(bad);
      std::string signalError;
      std::optional<SignalSpec> signalSpec = parseSignalSpec(value, signalError);
      if (!signalSpec) return fail(signalError);
      (argument == "--signal" ? options.inputSignal : options.sidechainSignal) = signalSpec;
    } else if (argument == "--length") {
      if (!number(options.lengthSeconds, 0.0, 3600.0)) return fail(bad);
    } else if (argument == "--channels") {
      double channels = 0.0;
      if (!number(channels, 1.0, 64.0) || channels != std::floor(channels)) return fail(bad);
      options.signalChannels = static_cast<int>(channels);
    } else if (argument == "--output") {
      if (!takeValue()) return fail(bad);
      options.outputFile = value;
    } else if (argument == "--double") {
      options.doublePrecision = true;
    } else if (argument == "--in-place") {
      options.inPlace = true;
    } else if (argument == "--bench") {
      options.bench = true;
    } else if (argument == "--bench-seconds") {
      if (!number(options.benchSeconds, 0.01, 600.0)) return fail(bad);
    } else if (argument == "--bench-rounds") {
      double rounds = 0.0;
      if (!number(rounds, 1.0, 1000.0) || rounds != std::floor(rounds)) return fail(bad);
      options.benchRounds = static_cast<int>(rounds);
    } else if (argument == "--bench-32") {
      options.bench32Only = true;
    } else if (argument == "--record") {
      if (!takeValue()) return fail(bad);
      options.recordFile = value;
    } else if (argument == "--quiet") {
      options.quiet = true;
    } else if (argument == "--editor-png") {
      if (!takeValue()) return fail(bad);
      options.editorPng = value;
    } else if (argument == "--scale") {
      // The range check comes first, then the quarter-step check: 1.25 gives step 1 and passes,
      // while 1.3 gives step 1.2 and is rejected.
      if (!number(options.scale, 1.0, 2.0)) return fail(bad);
      const double step = (options.scale - 1.0) * 4.0;
      if (step != std::floor(step)) return fail("--scale takes 1, 1.25, 1.5, 1.75 or 2");
    } else if (argument == "--click" || argument == "--right-click" || argument == "--double-click" ||
               argument == "--drag" || argument == "--wheel") {
      // Drag takes X,Y,DX,DY, wheel takes X,Y,NOTCHES and the clicks take X,Y. For example,
      // "--drag 10,20,30,0" drags 30 to the right.
      const size_t count = argument == "--drag" ? 4 : argument == "--wheel" ? 3 : 2;
      const std::optional<std::vector<int>> values = takeValue() ? integers(value, count) : std::nullopt;
      if (!values) return fail(bad + " (whole numbers, comma-separated)");
      ScriptEvent event;
      event.kind = argument == "--click"          ? EventKind::Click
                   : argument == "--right-click"  ? EventKind::RightClick
                   : argument == "--double-click" ? EventKind::DoubleClick
                   : argument == "--drag"         ? EventKind::Drag
                                                  : EventKind::Wheel;
      event.x = (*values)[0];
      event.y = (*values)[1];
      if (event.kind == EventKind::Drag) {
        event.dx = (*values)[2];
        event.dy = (*values)[3];
      }
      // Notches may be negative, like every other value within ±100000.
      if (event.kind == EventKind::Wheel) event.notches = (*values)[2];
      options.script.push_back(event);
    } else if (argument == "--key") {
      // Checked here with keyCodeOf, so "f" and "escape" pass but "F1" is refused before any
      // editor opens.
      if (!takeValue() || !keyCodeOf(value)) return fail(bad + " (a character or a key name)");
      ScriptEvent event;
      event.kind = EventKind::Key;
      event.key = value;
      options.script.push_back(event);
    } else if (argument == "--idle") {
      double count = 0.0;
      // From 1 to 10000 idles, whole numbers only.
      if (!number(count, 1.0, 10000.0) || count != std::floor(count)) return fail(bad);
      ScriptEvent event;
      event.kind = EventKind::Idle;
      event.count = static_cast<int>(count);
      options.script.push_back(event);
    } else if (argument == "--leave") {
      ScriptEvent event;
      event.kind = EventKind::Leave;
      options.script.push_back(event);
    } else if (argument == "--shift" || argument == "--ctrl" || argument == "--alt") {
      // Changes the last script event, whatever its kind, e.g. "--click 5,5 --shift". Giving the
      // same modifier twice has no further effect.
      if (options.script.empty()) return fail(argument + " modifies the event before it");
      ScriptEvent& last = options.script.back();
      (argument == "--shift" ? last.shift : argument == "--ctrl" ? last.control : last.alt) = true;
    } else if (argument == "--menu-keys") {
      // A later --menu-keys replaces an earlier one. The names are not checked here; runEditor
      // drops the unknown ones.
      if (!takeValue() || value.empty()) return fail(bad);
      options.menuKeys = splitText(value, ',');
    } else if (argument == "--answer-save" || argument == "--answer-open") {
      if (!takeValue()) return fail(bad);
      (argument == "--answer-save" ? options.answerSave : options.answerOpen) = value;
    } else if (!argument.empty() && argument[0] == '-') {
      // A lone "-" also counts as an unknown option.
      return fail("unknown option " + argument);
    } else {
      // Keeps plugins and pluginSettings the same length, which the --plugin-set branch relies on.
      options.plugins.push_back(argument);
      options.pluginSettings.emplace_back();
    }
  }

  // --help skips every check below, so "--help" alone succeeds with no plug-in.
  if (options.help) return options;
  if (options.compare) {
    // Checking compareB alone is enough, because it is filled only after compareA.
    if (options.compareB.empty()) return fail("compare takes two files: compare A.wav B.wav");
    return options;
  }
  if (options.plugins.empty()) return fail("no plug-in given");
  if (!options.inputFile.empty() && options.inputSignal) return fail("--input and --signal exclude each other");
  if (!options.sidechainFile.empty() && options.sidechainSignal) {
    return fail("--sidechain and --sidechain-signal exclude each other");
  }
  // Without --bench, exactly one plug-in is allowed.
  if (options.plugins.size() > 1 && !options.bench) {
    return fail("several plug-ins are only taken with --bench");
  }
  // Both --output and --set-at need a render, which wantsRender reports.
  if (!options.outputFile.empty() && !options.wantsRender()) {
    return fail("--output needs --input or --signal");
  }
  if (!options.timedSettings.empty() && !options.wantsRender()) {
    return fail("--set-at needs --input or --signal");
  }
  // Script events, --scale and --menu-keys are used only by the editor run, so they need
  // --editor-png.
  if ((!options.script.empty() || options.scale > 0.0 || !options.menuKeys.empty()) &&
      options.editorPng.empty()) {
    return fail("editor input and --scale need --editor-png");
  }
  return options;
}

// Returns a raw string literal, which stays valid for the whole program, so the caller may keep
// the pointer.
const char* usageText() {
  return R"(hv-host: a command-line VST 2.4 host

Usage:
  hv-host [options] PLUGIN                 print identity and parameters; render; picture the editor
  hv-host --bench [options] PLUGIN...      nanoseconds per frame of each plug-in
  hv-host compare A.wav B.wav [--tolerance T]
                                           largest sample difference; exit 0 within T, 1 beyond, 2 on error

Set-up:
  --rate HZ              sample rate (default: the input file's, else 48000)
  --block N              block size (default 512)
  --set NAME=VALUE       set a parameter, by name or index, to a normalised value (repeatable)
  --plugin-set NAME=VALUE
                         the same for the plug-in given just before it only (with --bench)
  --tempo BPM            tempo served to the plug-in (default 120)
  --time-sig N/D         time signature (default 4/4)
  --position SAMPLES     transport position at the start (default 0)
  --transport FLAGS      playing, start (changed and playing in the first block), recording,
                         cycle, stopped; comma-separated (default stopped)
  --no-time-info         answer time-info requests with nothing
  --record FILE          write every callback received to FILE
  --quiet                print no identity or parameters

Rendering (output is float 32 WAV, so that renders compare exactly):
  --input FILE           WAV file to inputs 1 and 2 (a mono file feeds both)
  --signal SIGNAL        generated input instead: sine[:FREQ[:AMP]], noise[:AMP[:SEED]],
                         impulse[:AMP], silence, sweep[:FROM[:TO[:AMP]]], program[:AMP[:SEED]]
                         (program: tones and noise bursts, about AMP RMS, default -18 dBFS)
  --sidechain FILE       WAV file to inputs 3 and 4 (four-input effects)
  --sidechain-signal SIGNAL
  --length SECONDS       length of a generated signal (default 2)
  --channels N           channels of a generated signal (default 2)
  --set-at SECONDS NAME=VALUE
                         set a parameter before the first block that starts at or after
                         SECONDS (repeatable; host automation between blocks)
  --output FILE          write the effect's outputs
  --double               process in 64 bits
  --in-place             pass the same buffers as inputs and outputs

Benchmark:
  --bench                process noise and print the cost in nanoseconds per frame; with
                         --signal (and --sidechain-signal for inputs 3 and 4) that signal
  --bench-seconds S      seconds of signal per measurement (default 3)
  --bench-rounds N       measure every plug-in N times, in turn, and print the best and the
                         median of each (default 1)
  --bench-32             measure 32-bit processing only

Editor:
  --editor-png FILE      open the editor, run the script below, write its picture as PNG
                         (Linux: offscreen, the suite's own editors; Windows: in a host window)
  --scale S              1, 1.25, 1.5, 1.75 or 2: the suite's scale setting, sent before opening
                         (it is stored in the suite's settings like a choice in the logo menu)
  --click X,Y  --right-click X,Y  --double-click X,Y
  --drag X,Y,DX,DY       press at X,Y, move by DX,DY, release
  --wheel X,Y,NOTCHES    turn the wheel at X,Y (positive: away from the user)
  --key KEY              a character, or up, down, left, right, pageup, pagedown, home, end,
                         return, escape, tab, back
  --shift  --ctrl  --alt hold the modifier during the event before
  --idle N               N more editor idles
  --leave                the mouse leaves the editor
  --menu-keys KEYS       Windows: keys for the next popup menu, e.g. down,down,return

Dialogs (the suite's plug-ins ask the host on Linux; on Windows hv-host answers their
dialog windows while the editor is open; texts are printed):
  --answer-save PATH     answer save dialogs with PATH (default: cancel)
  --answer-open PATH     answer open dialogs with PATH (default: cancel)
                         message boxes are answered OK
)";
}

}  // namespace hv::host::app
