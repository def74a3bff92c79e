// One loaded effect, as a host holds it: the library, the effect record and
// the host context behind its callback. `load` runs the entry with our
// callback and binds the record; the destructor closes the editor, suspends,
// sends effClose and only then lets the library go.
//
// Calls are thin wrappers of the dispatcher and the record's functions; text
// queries give large zeroed buffers and always read a terminated text, so a
// plug-in that writes past the nominal limits cannot overrun us.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "HostContext.h"
#include "PluginLibrary.h"
#include "vst/AEffect.h"
#include "vst/HvExtensions.h"

namespace hv::host {

struct PinInfo {
  std::string label;
  std::string shortLabel;
  VstInt32 flags = 0;
  VstInt32 arrangementType = 0;
};

struct EditorRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

class Instance {
 public:
  // Null with `error` set when the library cannot be loaded, its entry
  // returns no effect, or the record is not a VST 2.4 effect.
  static std::unique_ptr<Instance> load(const std::string& path, std::string& error);
  ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  AEffect* effect() const { return record; }
  HostContext& context() { return *hostContext; }
  const std::string& path() const { return library->path(); }

  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                     void* ptr = nullptr, float opt = 0.0f);

  // Identity.
  std::string effectName();
  std::string productString();
  std::string vendorString();
  VstInt32 vendorVersion();
  VstInt32 vstVersion();
  VstInt32 uniqueId() const { return record->uniqueID; }
  std::string uniqueIdText() const;  // four characters, '?' for unprintable bytes
  VstInt32 flags() const { return record->flags; }
  VstInt32 initialDelay() const { return record->initialDelay; }
  VstInt32 numParams() const { return record->numParams; }
  VstInt32 numPrograms() const { return record->numPrograms; }
  VstInt32 numInputs() const { return record->numInputs; }
  VstInt32 numOutputs() const { return record->numOutputs; }
  bool canReplace() const;
  bool canDoubleReplace() const;
  // What any host sees: the has-editor flag.
  bool offersEditor() const { return (record->flags & effFlagsHasEditor) != 0; }
  // Also the suite's offscreen editor, which only this host opens.
  bool hasEditor() const { return offersEditor() || offscreenEditor; }
  std::optional<PinInfo> inputPin(VstInt32 index);
  std::optional<PinInfo> outputPin(VstInt32 index);
  std::string programName();

  // Parameters.
  std::string parameterName(VstInt32 index);
  std::string parameterLabel(VstInt32 index);
  std::string parameterDisplay(VstInt32 index);
  void setParameter(VstInt32 index, float value);
  float getParameter(VstInt32 index);
  // Index of the first parameter whose name matches exactly, else without
  // regard to case; -1 when none does.
  VstInt32 findParameter(const std::string& name);

  // Configuration and processing.
  void setSampleRate(float rate);
  void setBlockSize(VstInt32 size);
  void resume();
  void suspend();
  bool isResumed() const { return resumed; }
  // False when the effect offers no such processing.
  bool process(float** inputs, float** outputs, VstInt32 frames);
  bool process(double** inputs, double** outputs, VstInt32 frames);

  // Editor.
  std::optional<EditorRect> editorRect();
  // `parent` is the host window (HWND on Windows); on Linux any non-null
  // token, the editor drawing offscreen.
  bool openEditor(void* parent);
  void closeEditor();
  bool isEditorOpen() const { return editorOpen; }
  void editorIdle();
  bool editorKey(bool down, VstInt32 character, VstInt32 virtualKey, VstInt32 modifiers);
  // The suite's access table of the open editor, or null.
  HvEditorAccess* editorAccess();

 private:
  Instance() = default;
  std::string queryText(VstInt32 opcode, VstInt32 index);
  std::optional<PinInfo> pin(VstInt32 opcode, VstInt32 index);

  std::shared_ptr<PluginLibrary> library;
  std::unique_ptr<HostContext> hostContext;
  AEffect* record = nullptr;
  bool resumed = false;
  bool editorOpen = false;
  bool offscreenEditor = false;
};

}  // namespace hv::host
