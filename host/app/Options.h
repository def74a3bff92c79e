// The command line of hv-host, parsed into one record. `usageText` is the
// help that --help prints.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/HostContext.h"
#include "host/Signals.h"

namespace hv::host::app {

struct ParameterSetting {
  std::string target;  // a name, or an index in digits
  float value = 0.0f;
};

// A setting made while rendering, before the first block that starts at or
// after `seconds`.
struct TimedSetting {
  double seconds = 0.0;
  ParameterSetting setting;
};

enum class EventKind { Click, RightClick, DoubleClick, Drag, Wheel, Key, Idle, Leave };

// One step of the editor script, run in order with idles in between.
struct ScriptEvent {
  EventKind kind = EventKind::Click;
  int x = 0, y = 0;
  int dx = 0, dy = 0;    // drag distance
  int notches = 0;       // wheel
  int count = 0;         // idle
  std::string key;       // a key name or one character
  bool shift = false, control = false, alt = false;
};

struct Options {
  bool help = false;
  std::vector<std::string> plugins;
  // The settings of each plug-in of `plugins` alone (--plugin-set), by position.
  std::vector<std::vector<ParameterSetting>> pluginSettings;

  double sampleRate = 0.0;  // 0: the input file's, else 48000
  int blockSize = 512;
  std::vector<ParameterSetting> settings;
  std::vector<TimedSetting> timedSettings;
  TimeSettings time;

  std::string inputFile;
  std::optional<SignalSpec> inputSignal;
  std::string sidechainFile;
  std::optional<SignalSpec> sidechainSignal;
  double lengthSeconds = 2.0;
  int signalChannels = 2;
  std::string outputFile;
  bool doublePrecision = false;
  bool inPlace = false;

  bool bench = false;
  double benchSeconds = 3.0;
  int benchRounds = 1;
  bool bench32Only = false;
  std::string recordFile;
  bool quiet = false;

  std::string editorPng;
  double scale = 0.0;  // 0: leave the effect's own setting
  std::vector<ScriptEvent> script;
  std::vector<std::string> menuKeys;  // Windows: keys for the next popup menu

  std::string answerSave;
  std::string answerOpen;

  // compare A B
  bool compare = false;
  std::string compareA, compareB;
  double tolerance = 0.0;

  bool wantsRender() const { return inputSignal.has_value() || !inputFile.empty(); }
};

// Nullopt with `error` set for a malformed command line.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

const char* usageText();

}  // namespace hv::host::app
