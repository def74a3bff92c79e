// The host side of one plug-in instance: what its callback answers and what
// it remembers. Answers the version (2400), sample rate and block size, the
// time info built from settable tempo, time signature, position and transport
// flags (or none at all), and the suite's dialog requests through a settable
// handler (default: cancel). Records every callback it receives so that tests
// can check automation, display updates, edit brackets and time masks.
//
// `hostCallback` is the function handed to VSTPluginMain. It finds the
// context of the calling effect through a lock-free table; callbacks that
// arrive while the plug-in is being constructed (before its record is known)
// go to the context of the construction in progress on that thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "vst/AEffect.h"
#include "vst/HvExtensions.h"

namespace hv::host {

struct CallbackRecord {
  VstInt32 opcode = 0;
  VstInt32 index = 0;
  VstIntPtr value = 0;  // for audioMasterGetTime: the request mask
  float opt = 0.0f;
};

struct DialogRecord {
  int32_t kind = 0;  // HvDialogKind
  int32_t icon = 0;
  std::string title;
  std::string message;
  std::string filterName;
  std::string filterPattern;
  std::string defaultExtension;
  std::string initialFolder;
  std::string initialName;
  int32_t answer = kHvDialogCancel;
  std::string resultPath;  // what the host put in the request's buffer
};

// Decides a dialog: returns kHvDialogOk or kHvDialogCancel; for file dialogs
// an OK answer gives the chosen path in `path`.
using DialogHandler = std::function<int32_t(const DialogRecord& request, std::string& path)>;

// Cancels every dialog and message box.
DialogHandler cancelDialogs();
// Answers save and open dialogs with the given paths (an empty path cancels)
// and message boxes with OK.
DialogHandler answerDialogs(std::string savePath, std::string openPath);

struct TimeSettings {
  bool enabled = true;  // false: audioMasterGetTime answers null
  double tempo = 120.0;
  VstInt32 timeSigNumerator = 4;
  VstInt32 timeSigDenominator = 4;
  double samplePosition = 0.0;
  VstInt32 transportFlags = 0;  // kVstTransportChanged, kVstTransportPlaying, ...
};

class HostContext {
 public:
  HostContext();
  ~HostContext();
  HostContext(const HostContext&) = delete;
  HostContext& operator=(const HostContext&) = delete;

  static VstIntPtr hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                void* ptr, float opt);

  // Makes callbacks on this thread without a known effect go to `context`
  // for the life of the scope (the plug-in's construction).
  class ConstructionScope {
   public:
    explicit ConstructionScope(HostContext& context);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    HostContext* previous;
  };
  // Routes the effect's callbacks here until unbind (or destruction).
  bool bind(AEffect* effect);
  void unbind();

  void setSampleRate(double rate);
  double getSampleRate() const { return sampleRate.load(std::memory_order_relaxed); }
  void setBlockSize(VstInt32 size) { blockSize.store(size, std::memory_order_relaxed); }
  VstInt32 getBlockSize() const { return blockSize.load(std::memory_order_relaxed); }

  // Time info; set between process calls (the audio thread reads it).
  void setTime(const TimeSettings& settings);
  TimeSettings time() const;
  // Moves the position on by `frames` while playing and drops the changed
  // flag, as a host does after the block in which its transport started.
  void advanceTransport(VstInt32 frames);

  // Recording is on from construction; a benchmark turns it off.
  void setRecording(bool on) { recording.store(on, std::memory_order_relaxed); }
  std::vector<CallbackRecord> records() const;
  std::vector<CallbackRecord> recordsOf(VstInt32 opcode) const;
  // Automate, begin edit and end edit, in the order received.
  std::vector<CallbackRecord> automationRecords() const;
  void clearRecords();

  void setDialogHandler(DialogHandler handler);
  std::vector<DialogRecord> dialogs() const;

  // Called (on the calling thread) for every callback after it is recorded.
  void setListener(std::function<void(const CallbackRecord&)> listener);

 private:
  VstIntPtr answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
  VstIntPtr answerTime(VstIntPtr mask);
  VstIntPtr answerDialog(const HvDialogRequest* request);
  // Builds the time info from the settings and the rate and publishes it;
  // the caller holds timeMutex.
  void publishTimeInfo();

  std::atomic<double> sampleRate{44100.0};
  std::atomic<VstInt32> blockSize{512};
  std::atomic<bool> recording{true};
  AEffect* boundEffect = nullptr;

  mutable std::mutex timeMutex;
  TimeSettings timeSettings;
  // The time info as a host keeps it ready: rebuilt whenever the settings,
  // the position or the rate change (between process calls), and handed out
  // without a lock, since effects may ask for it on every frame. Two
  // records, so that the one handed out last stays whole while the next is
  // built.
  VstTimeInfo timeInfos[2]{};
  int nextTimeInfo = 0;
  std::atomic<const VstTimeInfo*> publishedTime{nullptr};  // null: no time info
  std::atomic<bool> listening{false};

  mutable std::mutex recordMutex;
  std::vector<CallbackRecord> received;
  std::vector<DialogRecord> dialogRecords;
  DialogHandler dialogHandler;
  std::function<void(const CallbackRecord&)> listener;
};

// Opcode names for printing ("automate", "getTime", ...); "opcode N" otherwise.
std::string callbackName(VstInt32 opcode);

}  // namespace hv::host
