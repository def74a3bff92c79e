/*
 * Formats what hv-host reports about a loaded effect and the traffic with its host. printIdentity
 * writes labelled lines for identity, flags, latency, programs and pins. printParameters writes a
 * table with one padded row per parameter. describeDialog and describeCallback each turn one
 * record into a line of text, and writeRecords saves the callback lines to a file. Small private
 * helpers quote strings, name the set flag bits and pad columns, so that every label and column
 * lines up.
 */
#include "Report.h"

#include <fstream>

#include "base/TextFormat.h"

namespace hv::host::app {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Names the known bits that are set, joined by ", " in table order; unknown bits are dropped. For
// example, flags with only the editor and replacing bits set give "editor, replacing", and flags
// with no known bit give an empty string, which prints as "()".
std::string flagNames(VstInt32 flags) {
  static const struct {
    VstInt32 bit;
    const char* name;
  } names[] = {{effFlagsHasEditor, "editor"},
               {effFlagsCanReplacing, "replacing"},
               {effFlagsProgramChunks, "chunks"},
               {effFlagsIsSynth, "synth"},
               {effFlagsNoSoundInStop, "no-sound-in-stop"},
               {effFlagsCanDoubleReplacing, "double"}};
  std::string text;
  for (const auto& entry : names) {
    if ((flags & entry.bit) != 0) text += (text.empty() ? "" : ", ") + std::string(entry.name);
  }
  return text;
}

std::string pinText(const PinInfo& pin) {
  std::string text = quoted(pin.label);
  std::string flags;
  if ((pin.flags & kVstPinIsActive) != 0) flags += "active";
  if ((pin.flags & kVstPinIsStereo) != 0) flags += flags.empty() ? "stereo" : ", stereo";
  if (!flags.empty()) text += " (" + flags + ")";
  return text;
}

// The count printed is the full pin count, but a pin whose query returns nothing is left out of
// the list. Pins are numbered from 1 in the text, so pin 0 labelled L and active prints as 1 "L"
// (active). With no listed pin the line ends after the count.
void printPins(Instance& instance, bool inputs, std::ostream& out) {
  const VstInt32 count = inputs ? instance.numInputs() : instance.numOutputs();
  out << (inputs ? "Inputs:     " : "Outputs:    ") << count;
  std::string pins;
  for (VstInt32 i = 0; i < count; ++i) {
    const std::optional<PinInfo> pin = inputs ? instance.inputPin(i) : instance.outputPin(i);
    if (pin) pins += (pins.empty() ? "" : ", ") + std::to_string(i + 1) + " " + pinText(*pin);
  }
  out << (pins.empty() ? "" : ": " + pins) << "\n";
}

// Text at or beyond the width comes back whole, so an overlong name pushes the following columns
// right instead of being cut.
std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

void printIdentity(Instance& instance, std::ostream& out) {
  out << "Plug-in:    " << instance.path() << "\n";
  out << "Effect:     " << quoted(instance.effectName()) << "\n";
  out << "Product:    " << quoted(instance.productString()) << "\n";
  out << "Vendor:     " << quoted(instance.vendorString()) << "\n";
  out << "Version:    " << instance.vendorVersion() << "\n";
  out << "Unique ID:  " << quoted(instance.uniqueIdText())
      << hv::formatString(" (%d)", static_cast<int>(instance.uniqueId())) << "\n";
  out << "VST:        " << instance.vstVersion() << "\n";
  out << "Flags:      " << instance.flags() << " (" << flagNames(instance.flags()) << ")\n";
  out << "Latency:    " << instance.initialDelay() << " samples\n";
  out << "Programs:   " << instance.numPrograms() << ", current " << quoted(instance.programName())
      << "\n";
  printPins(instance, true, out);
  printPins(instance, false, out);
}

void printParameters(Instance& instance, std::ostream& out) {
  out << "Parameters: " << instance.numParams() << "\n";
  // The header's column widths follow the padded widths used below: 7, 18, 11 and 18.
  out << "  index  name              value      display           label\n";
  for (VstInt32 i = 0; i < instance.numParams(); ++i) {
    out << "  " << padded(std::to_string(i), 7) << padded(instance.parameterName(i), 18)
        << padded(hv::formatString("%.6f", static_cast<double>(instance.getParameter(i))), 11)
        << padded(instance.parameterDisplay(i), 18) << instance.parameterLabel(i) << "\n";
  }
}

std::string describeDialog(const DialogRecord& dialog) {
  std::string text;
  switch (dialog.kind) {
    case kHvDialogSaveFile:
    case kHvDialogOpenFile:
      text = std::string(dialog.kind == kHvDialogSaveFile ? "save dialog " : "open dialog ") +
             quoted(dialog.title) + ", filter " + quoted(dialog.filterName) + " " +
             quoted(dialog.filterPattern) + ", extension " + quoted(dialog.defaultExtension);
      if (!dialog.initialFolder.empty()) text += ", folder " + quoted(dialog.initialFolder);
      if (!dialog.initialName.empty()) text += ", name " + quoted(dialog.initialName);
      // Any answer other than OK reads as cancelled.
      text += dialog.answer == kHvDialogOk ? ": answered " + quoted(dialog.resultPath) : ": cancelled";
      return text;
    case kHvDialogMessage:
      text = std::string(dialog.icon == kHvIconWarning ? "warning box " : "message box ") +
             quoted(dialog.title) + ": " + quoted(dialog.message) + ": OK";
      return text;
    default:
      // Keeps the raw kind number, so a record of a new kind still yields a line.
      return "dialog of unknown kind " + std::to_string(dialog.kind);
  }
}

std::string describeCallback(const CallbackRecord& record) {
  return hv::formatString("%s index %d value %d opt %g", callbackName(record.opcode).c_str(),
                          static_cast<int>(record.index), static_cast<int>(record.value),
                          static_cast<double>(record.opt));
}

bool writeRecords(const std::vector<CallbackRecord>& records, const std::string& path) {
  // Truncating makes each run replace the file's earlier records.
  std::ofstream file(path, std::ios::trunc);
  if (!file) return false;
  for (const CallbackRecord& record : records) file << describeCallback(record) << "\n";
  file.close();
  // The stream is checked after close because a buffered write can fail only when close flushes
  // it.
  return static_cast<bool>(file);
}

}  // namespace hv::host::app
