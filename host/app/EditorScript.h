// Scripted input for an open editor: each event of the command line becomes
// presses, moves and releases on an input sink, with editor idles between
// them as a user's pace would give. The sink is the suite's HvEditorAccess
// (Linux, and Windows where offered) or real window messages (Windows).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Options.h"
#include "host/Instance.h"

namespace hv::host::app {

class InputSink {
 public:
  virtual ~InputSink() = default;
  // Buttons and modifiers as HvInputButtons bits.
  virtual void mouseDown(int x, int y, int32_t buttons) = 0;
  virtual void mouseUp(int x, int y, int32_t buttons) = 0;
  virtual void mouseMove(int x, int y, int32_t buttons) = 0;
  virtual void mouseLeave() = 0;
  virtual void wheel(int x, int y, int delta, int32_t buttons) = 0;
  virtual void key(int32_t character, int32_t virtualKey, int32_t modifiers) = 0;
};

class AccessInput : public InputSink {
 public:
  explicit AccessInput(HvEditorAccess& access) : access(access) {}
  void mouseDown(int x, int y, int32_t buttons) override;
  void mouseUp(int x, int y, int32_t buttons) override;
  void mouseMove(int x, int y, int32_t buttons) override;
  void mouseLeave() override;
  void wheel(int x, int y, int delta, int32_t buttons) override;
  void key(int32_t character, int32_t virtualKey, int32_t modifiers) override;

 private:
  HvEditorAccess& access;
};

struct KeyCode {
  int32_t character = 0;   // the character typed, 0 for keys that type none
  int32_t virtualKey = 0;  // VstVirtualKey, 0 for plain characters
};
std::optional<KeyCode> keyCodeOf(const std::string& name);

// Runs the events in order; `idle` gives the editor one idle.
void runScript(const std::vector<ScriptEvent>& script, InputSink& input,
               const std::function<void()>& idle);

// The value for command 1001 that selects `scale`, sent before the editor opens.
float scaleCommandValue(double scale);
constexpr VstInt32 kGlobalSettingsCommand = 1001;
// Sends the scale command where the effect is one of the suite's.
bool applyScale(Instance& instance, double scale, std::ostream& err);
bool isSuiteEffect(Instance& instance);

// Prints automate, begin-edit and end-edit records from `first` on.
void printAutomation(const std::vector<CallbackRecord>& records, size_t first, std::ostream& out);

}  // namespace hv::host::app
