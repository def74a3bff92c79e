/*
 * Turns scripted events into calls on an InputSink, and holds the helpers that the editor runs
 * share: key-name lookup, the scale command and the automation printout. runScript walks the
 * events in order. It expands each one into moves, presses and releases, and calls the caller's
 * idle between steps and twice after every event, so the editor gets time to react as it would at
 * a user's pace. AccessInput forwards each call to the matching function of an HvEditorAccess,
 * passing its context. printAutomation reads the instance's callback records from an index that
 * the caller takes before opening the editor, so earlier callbacks are left out.
 */
#include "EditorScript.h"

#include <map>

#include "base/TextFormat.h"

namespace hv::host::app {

namespace {

// With kDragSteps = 8 and dx = 100, the moves land at x+12, x+25, x+37, … x+100. Integer division
// truncates the steps in between, but the last step is always exactly x+dx.
constexpr int kDragSteps = 8;
constexpr int kIdlesBetweenEvents = 2;
// One notch is 120 units, so --wheel X,Y,3 sends a delta of 360 and -1 sends -120.
constexpr int kWheelUnitsPerNotch = 120;

// Mouse events carry modifiers as HvInputButtons bits, in the same word as the button bits.
int32_t modifierBits(const ScriptEvent& event) {
  return (event.shift ? kHvShift : 0) | (event.control ? kHvControl : 0) | (event.alt ? kHvAlt : 0);
}

// The key codes' modifiers, as the editor-key opcodes carry them.
int32_t keyModifiers(const ScriptEvent& event) {
  return (event.shift ? MODIFIER_SHIFT : 0) | (event.alt ? MODIFIER_ALTERNATE : 0) |
         (event.control ? MODIFIER_COMMAND : 0);
}

// Moves to the point with no button held, then presses and releases there with one idle in
// between. The button and the modifiers share one argument, e.g. kHvLeftButton | kHvShift.
void click(InputSink& input, const ScriptEvent& event, int32_t button,
           const std::function<void()>& idle) {
  const int32_t modifiers = modifierBits(event);
  input.mouseMove(event.x, event.y, modifiers);
  input.mouseDown(event.x, event.y, button | modifiers);
  idle();
  input.mouseUp(event.x, event.y, button | modifiers);
}

}  // namespace

void AccessInput::mouseDown(int x, int y, int32_t buttons) {
  access.mouseDown(access.context, x, y, buttons);
}
void AccessInput::mouseUp(int x, int y, int32_t buttons) {
  access.mouseUp(access.context, x, y, buttons);
}
void AccessInput::mouseMove(int x, int y, int32_t buttons) {
  access.mouseMove(access.context, x, y, buttons);
}
void AccessInput::mouseLeave() { access.mouseLeave(access.context); }
void AccessInput::wheel(int x, int y, int delta, int32_t buttons) {
  access.wheel(access.context, x, y, delta, buttons);
}
void AccessInput::key(int32_t character, int32_t virtualKey, int32_t modifiers) {
  access.key(access.context, character, virtualKey, modifiers);
}

// Named keys come from the table. Any other single printable ASCII character (0x20 to 0x7e) types
// itself with no virtual key. Anything else gives nullopt: an empty name, a longer unknown word
// such as "F1", or a control character. The option parser then rejects the name, and runScript
// skips it.
std::optional<KeyCode> keyCodeOf(const std::string& name) {
  static const std::map<std::string, KeyCode> named = {
      {"back", {0, VKEY_BACK}},         {"tab", {0, VKEY_TAB}},
      {"return", {0, VKEY_RETURN}},     {"escape", {0, VKEY_ESCAPE}},
      {"end", {0, VKEY_END}},           {"home", {0, VKEY_HOME}},
      {"left", {0, VKEY_LEFT}},         {"up", {0, VKEY_UP}},
      {"right", {0, VKEY_RIGHT}},       {"down", {0, VKEY_DOWN}},
      {"pageup", {0, VKEY_PAGEUP}},     {"pagedown", {0, VKEY_PAGEDOWN}},
      {"space", {' ', 0}},
  };
  const auto found = named.find(name);
  if (found != named.end()) return found->second;
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) >= 0x20 &&
      static_cast<unsigned char>(name[0]) < 0x7f) {
    return KeyCode{name[0], 0};
  }
  return std::nullopt;
}

void runScript(const std::vector<ScriptEvent>& script, InputSink& input,
               const std::function<void()>& idle) {
  for (const ScriptEvent& event : script) {
    const int32_t modifiers = modifierBits(event);
    switch (event.kind) {
      case EventKind::Click:
        click(input, event, kHvLeftButton, idle);
        break;
      case EventKind::RightClick:
        click(input, event, kHvRightButton, idle);
        break;
      // A full click, then a second press that carries kHvDoubleClick. Its release carries no such
      // bit, and no idle separates this second press and release.
      case EventKind::DoubleClick:
        click(input, event, kHvLeftButton, idle);
        input.mouseDown(event.x, event.y, kHvLeftButton | kHvDoubleClick | modifiers);
        input.mouseUp(event.x, event.y, kHvLeftButton | modifiers);
        break;
      case EventKind::Drag:
        input.mouseMove(event.x, event.y, modifiers);
        input.mouseDown(event.x, event.y, kHvLeftButton | modifiers);
        for (int step = 1; step <= kDragSteps; ++step) {
          input.mouseMove(event.x + event.dx * step / kDragSteps,
                          event.y + event.dy * step / kDragSteps, kHvLeftButton | modifiers);
          idle();
        }
        // The release point equals the last move, because step kDragSteps gives exactly dx and dy.
        input.mouseUp(event.x + event.dx, event.y + event.dy, kHvLeftButton | modifiers);
        break;
      case EventKind::Wheel:
        input.mouseMove(event.x, event.y, modifiers);
        input.wheel(event.x, event.y, event.notches * kWheelUnitsPerNotch, modifiers);
        break;
      case EventKind::Key:
        // A name that keyCodeOf does not know sends nothing here. Options.cpp already rejects such
        // names for --key.
        if (const std::optional<KeyCode> code = keyCodeOf(event.key)) {
          input.key(code->character, code->virtualKey, keyModifiers(event));
        }
        break;
      case EventKind::Idle:
        for (int i = 0; i < event.count; ++i) idle();
        break;
      case EventKind::Leave:
        input.mouseLeave();
        break;
    }
    // These idles follow every event, Idle events too, so --idle 3 gives five idles in all.
    for (int i = 0; i < kIdlesBetweenEvents; ++i) idle();
  }
}

// Scale 1.0 gives 4, 1.25 gives 5, and 2.0 gives 8. The parser admits only quarter steps from 1 to
// 2, so the value sent is a whole number from 4 to 8.
float scaleCommandValue(double scale) {
  // Entries 4 to 8 of the global-settings menu: scales 1.0 to 2.0.
  return static_cast<float>(4.0 + (scale - 1.0) * 4.0);
}

// Compares the effect's vendor string with the suite's name. Both runEditor on Linux and
// applyScale rely on this test.
bool isSuiteEffect(Instance& instance) { return instance.vendorString() == "Halvern Software"; }

// Other vendors' effects are refused with an error, and the callers then end the run with 1. Only
// the suite's effects get the value on parameter index kGlobalSettingsCommand.
bool applyScale(Instance& instance, double scale, std::ostream& err) {
  if (!isSuiteEffect(instance)) {
    err << "hv-host: --scale is a setting of the suite's own effects\n";
    return false;
  }
  instance.setParameter(kGlobalSettingsCommand, scaleCommandValue(scale));
  return true;
}

// Only automate, begin-edit and end-edit records print, and other opcodes are skipped. An automate
// record with index 3 and opt 0.5 prints "automate 3 0.500000".
void printAutomation(const std::vector<CallbackRecord>& records, size_t first, std::ostream& out) {
  for (size_t i = first; i < records.size(); ++i) {
    const CallbackRecord& record = records[i];
    switch (record.opcode) {
      case audioMasterAutomate:
        out << hv::formatString("automate %d %.6f\n", static_cast<int>(record.index),
                                static_cast<double>(record.opt));
        break;
      case audioMasterBeginEdit:
        out << "beginEdit " << record.index << "\n";
        break;
      case audioMasterEndEdit:
        out << "endEdit " << record.index << "\n";
        break;
      default:
        break;
    }
  }
}

}  // namespace hv::host::app
