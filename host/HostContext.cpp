/*
 * Implements the host side of each loaded plug-in. The static callback finds the HostContext for
 * the calling effect in a fixed table of 256 bindings, or else the one set for the construction in
 * progress on this thread, and forwards the call to answer. answer may record the call and notify
 * a listener under recordMutex, then replies by opcode. The time info is rebuilt under timeMutex
 * whenever the settings, position or rate change, and is published through an atomic pointer.
 * Dialog requests go through a replaceable handler and are logged with their answers.
 */
#include "HostContext.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/TextFormat.h"

namespace hv::host {

namespace {

// Callback opcodes hosts commonly answer beyond those our plug-ins use.
enum MoreHostOpcodes : VstInt32 {
  audioMasterGetVendorString = 32,
  audioMasterGetProductString = 33,
  audioMasterGetVendorVersion = 34,
  audioMasterCanDo = 37,
};

constexpr VstInt32 kHostVstVersion = 2400;

// A fixed table keeps the audio thread's lookup free of locks and allocation.
struct Binding {
  std::atomic<AEffect*> effect{nullptr};
  std::atomic<HostContext*> context{nullptr};
};
// At most 256 effects are bound at once; bind fails when every slot is taken.
std::array<Binding, 256> bindings;
// Serializes bind and unbind; findContext reads without it.
std::mutex bindingWriters;

thread_local HostContext* contextUnderConstruction = nullptr;

HostContext* findContext(AEffect* effect) {
  if (effect != nullptr) {
    for (Binding& binding : bindings) {
      // bind stores the context before the effect, so a reader that sees the effect with acquire
      // also sees its context.
      if (binding.effect.load(std::memory_order_acquire) == effect) {
        return binding.context.load(std::memory_order_acquire);
      }
    }
  }
  // A null effect, or one not in the table, falls back to the construction context, which is null
  // outside a ConstructionScope.
  return contextUnderConstruction;
}

// A plug-in may leave any text field of a request null; such fields become empty strings.
std::string textOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

DialogRecord recordOf(const HvDialogRequest& request) {
  DialogRecord record;
  record.kind = request.kind;
  record.icon = request.icon;
  record.title = textOrEmpty(request.title);
  record.message = textOrEmpty(request.message);
  record.filterName = textOrEmpty(request.filterName);
  record.filterPattern = textOrEmpty(request.filterPattern);
  record.defaultExtension = textOrEmpty(request.defaultExtension);
  record.initialFolder = textOrEmpty(request.initialFolder);
  record.initialName = textOrEmpty(request.initialName);
  return record;
}

}  // namespace

DialogHandler cancelDialogs() {
  return [](const DialogRecord&, std::string&) { return kHvDialogCancel; };
}

DialogHandler answerDialogs(std::string savePath, std::string openPath) {
  return [savePath = std::move(savePath), openPath = std::move(openPath)](
             const DialogRecord& request, std::string& path) -> int32_t {
    switch (request.kind) {
      case kHvDialogSaveFile:
        path = savePath;
        // The path is written even when it is empty, but answerDialog uses it only for an OK
        // answer.
        return savePath.empty() ? kHvDialogCancel : kHvDialogOk;
      case kHvDialogOpenFile:
        path = openPath;
        return openPath.empty() ? kHvDialogCancel : kHvDialogOk;
      default:
        return kHvDialogOk;
    }
  };
}

HostContext::HostContext() : dialogHandler(cancelDialogs()) {
  received.reserve(1024);
  std::lock_guard<std::mutex> lock(timeMutex);
  // Publishes a first time info from the default settings, so getTime has an answer before any
  // setTime; the lock meets publishTimeInfo's precondition.
  publishTimeInfo();
}

HostContext::~HostContext() { unbind(); }

HostContext::ConstructionScope::ConstructionScope(HostContext& context)
    : previous(contextUnderConstruction) {
  contextUnderConstruction = &context;
}

HostContext::ConstructionScope::~ConstructionScope() { contextUnderConstruction = previous; }

bool HostContext::bind(AEffect* effect) {
  // Dropping any earlier binding first keeps one context in at most one slot.
  unbind();
  std::lock_guard<std::mutex> lock(bindingWriters);
  for (Binding& binding : bindings) {
    if (binding.effect.load(std::memory_order_relaxed) == nullptr) {
      binding.context.store(this, std::memory_order_release);
      binding.effect.store(effect, std::memory_order_release);
      boundEffect = effect;
      return true;
    }
  }
  return false;
}

void HostContext::unbind() {
  if (boundEffect == nullptr) return;
  std::lock_guard<std::mutex> lock(bindingWriters);
  for (Binding& binding : bindings) {
    // Only slots that hold both this effect and this context are cleared, so another context bound
    // to the same effect is left alone.
    if (binding.effect.load(std::memory_order_relaxed) == boundEffect &&
        binding.context.load(std::memory_order_relaxed) == this) {
      binding.effect.store(nullptr, std::memory_order_release);
      binding.context.store(nullptr, std::memory_order_release);
    }
  }
  boundEffect = nullptr;
}

VstIntPtr HostContext::hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                    VstIntPtr value, void* ptr, float opt) {
  // Nothing may unwind into the plug-in.
  try {
    HostContext* context = findContext(effect);
    // Without a context only the version is answered; every other call reads 0.
    if (context == nullptr) return opcode == audioMasterVersion ? kHostVstVersion : 0;
    return context->answer(opcode, index, value, ptr, opt);
  } catch (...) {
    return 0;
  }
}

VstIntPtr HostContext::answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                              float opt) {
  // Nothing to record or tell: no lock (the time info is asked for on every
  // frame by the effects that follow the tempo).
  if (recording.load(std::memory_order_relaxed) || listening.load(std::memory_order_relaxed)) {
    const CallbackRecord record{opcode, index, value, opt};
    std::function<void(const CallbackRecord&)> currentListener;
    {
      std::lock_guard<std::mutex> lock(recordMutex);
      // The recording flag is read again under the lock because it may change after the first
      // check.
      if (recording.load(std::memory_order_relaxed)) received.push_back(record);
      // The listener is copied and called after the lock is released, so it may call records() or
      // setListener without deadlocking.
      currentListener = listener;
    }
    if (currentListener) currentListener(record);
  }

  switch (opcode) {
    case audioMasterVersion:
      return kHostVstVersion;
    case audioMasterGetTime:
      return answerTime(value);
    case audioMasterGetSampleRate:
      return static_cast<VstIntPtr>(getSampleRate());
    case audioMasterGetBlockSize:
      return getBlockSize();
    case audioMasterVendorSpecific:
      // Only vendor-specific calls with the dialog magic in index are dialog requests, and their
      // ptr is read as an HvDialogRequest.
      if (index == kHvDialogMagic) return answerDialog(static_cast<const HvDialogRequest*>(ptr));
      return 0;
    case audioMasterUpdateDisplay:
    case audioMasterBeginEdit:
    case audioMasterEndEdit:
    case audioMasterSizeWindow:
      return 1;
    case audioMasterGetVendorString:
      // A null buffer gets no text and answers 0.
      if (ptr != nullptr) hv::copyText(static_cast<char*>(ptr), "Halvern Software", 63);
      return ptr != nullptr ? 1 : 0;
    case audioMasterGetProductString:
      if (ptr != nullptr) hv::copyText(static_cast<char*>(ptr), "hv-host", 63);
      return ptr != nullptr ? 1 : 0;
    case audioMasterGetVendorVersion:
      return 1;
    default:
      return 0;
  }
}

void HostContext::setSampleRate(double rate) {
  sampleRate.store(rate, std::memory_order_relaxed);
  std::lock_guard<std::mutex> lock(timeMutex);
  publishTimeInfo();
}

void HostContext::setTime(const TimeSettings& settings) {
  std::lock_guard<std::mutex> lock(timeMutex);
  timeSettings = settings;
  publishTimeInfo();
}

TimeSettings HostContext::time() const {
  std::lock_guard<std::mutex> lock(timeMutex);
  return timeSettings;
}

void HostContext::advanceTransport(VstInt32 frames) {
  std::lock_guard<std::mutex> lock(timeMutex);
  // The position moves only while the playing flag is set and frames is positive; the changed flag
  // is cleared in either case.
  if ((timeSettings.transportFlags & kVstTransportPlaying) != 0 && frames > 0) {
    timeSettings.samplePosition += frames;
  }
  timeSettings.transportFlags &= ~kVstTransportChanged;
  publishTimeInfo();
}

VstIntPtr HostContext::answerTime(VstIntPtr /*mask*/) {
  // The mask is ignored: every request gets the last published record, or null while time info is
  // disabled.
  return reinterpret_cast<VstIntPtr>(publishedTime.load(std::memory_order_acquire));
}

void HostContext::publishTimeInfo() {
  if (!timeSettings.enabled) {
    publishedTime.store(nullptr, std::memory_order_release);
    return;
  }
  VstTimeInfo& timeInfo = timeInfos[nextTimeInfo];
  // Alternates between the two records, so the one handed out last is not overwritten by this
  // build.
  nextTimeInfo = 1 - nextTimeInfo;
  const double rate = getSampleRate();
  // Quarter notes elapsed are seconds times tempo over 60: 96000 samples at 48000 Hz and 120 BPM
  // give 2 s and 4 quarters. A zero or negative rate gives 0.
  const double quarterNotes = rate > 0.0
                                  ? timeSettings.samplePosition / rate * timeSettings.tempo / 60.0
                                  : 0.0;
  // A bar is 4 * numerator / denominator quarters, so 6/8 gives 3; a non-positive denominator
  // falls back to 4.
  const double quartersPerBar = timeSettings.timeSigDenominator > 0
                                    ? 4.0 * timeSettings.timeSigNumerator /
                                          timeSettings.timeSigDenominator
                                    : 4.0;
  timeInfo = VstTimeInfo{};
  timeInfo.samplePos = timeSettings.samplePosition;
  timeInfo.sampleRate = rate;
  timeInfo.ppqPos = quarterNotes;
  timeInfo.tempo = timeSettings.tempo;
  timeInfo.barStartPos =
      quartersPerBar > 0.0 ? std::floor(quarterNotes / quartersPerBar) * quartersPerBar : 0.0;
  timeInfo.timeSigNumerator = timeSettings.timeSigNumerator;
  timeInfo.timeSigDenominator = timeSettings.timeSigDenominator;
  // Every field we fill is valid whatever the mask asked for, as hosts do.
  timeInfo.flags = timeSettings.transportFlags | kVstTempoValid | kVstTimeSigValid |
                   kVstPpqPosValid | kVstBarsValid;
  publishedTime.store(&timeInfo, std::memory_order_release);
}

VstIntPtr HostContext::answerDialog(const HvDialogRequest* request) {
  // A request that declares itself smaller than this structure is refused before any other field
  // is read.
  if (request == nullptr || request->structSize < static_cast<int32_t>(sizeof(HvDialogRequest))) {
    return 0;
  }
  DialogRecord record = recordOf(*request);
  DialogHandler handler;
  {
    std::lock_guard<std::mutex> lock(recordMutex);
    // The handler is copied under the lock and run outside it, so it may block or call back into
    // this context.
    handler = dialogHandler;
  }
  std::string path;
  int32_t result = handler ? handler(record, path) : kHvDialogCancel;
  const bool fileDialog = record.kind == kHvDialogSaveFile || record.kind == kHvDialogOpenFile;
  if (result == kHvDialogOk && fileDialog) {
    // A path that does not fit the plug-in's buffer whole is no answer.
    if (request->resultPath == nullptr || path.empty() ||
        path.size() + 1 > static_cast<size_t>(request->resultCapacity > 0 ? request->resultCapacity : 0)) {
      // The terminator counts, so a 10-character path needs a capacity of at least 11; a zero or
      // negative capacity never fits.
      result = kHvDialogCancel;
    } else {
      std::memcpy(request->resultPath, path.c_str(), path.size() + 1);
      record.resultPath = path;
    }
  }
  // Any answer other than OK reaches both the plug-in and the log as cancel.
  if (result != kHvDialogOk) result = kHvDialogCancel;
  record.answer = result;
  std::lock_guard<std::mutex> lock(recordMutex);
  // Every request that passes the size check is logged, whatever its answer.
  dialogRecords.push_back(std::move(record));
  return result;
}

std::vector<CallbackRecord> HostContext::records() const {
  std::lock_guard<std::mutex> lock(recordMutex);
  return received;
}

std::vector<CallbackRecord> HostContext::recordsOf(VstInt32 opcode) const {
  std::lock_guard<std::mutex> lock(recordMutex);
  std::vector<CallbackRecord> matching;
  for (const CallbackRecord& record : received) {
    if (record.opcode == opcode) matching.push_back(record);
  }
  return matching;
}

std::vector<CallbackRecord> HostContext::automationRecords() const {
  std::lock_guard<std::mutex> lock(recordMutex);
  std::vector<CallbackRecord> matching;
  for (const CallbackRecord& record : received) {
    if (record.opcode == audioMasterAutomate || record.opcode == audioMasterBeginEdit ||
        record.opcode == audioMasterEndEdit) {
      matching.push_back(record);
    }
  }
  return matching;
}

void HostContext::clearRecords() {
  std::lock_guard<std::mutex> lock(recordMutex);
  received.clear();
  dialogRecords.clear();
}

void HostContext::setDialogHandler(DialogHandler handler) {
  std::lock_guard<std::mutex> lock(recordMutex);
  dialogHandler = std::move(handler);
}

std::vector<DialogRecord> HostContext::dialogs() const {
  std::lock_guard<std::mutex> lock(recordMutex);
  return dialogRecords;
}

void HostContext::setListener(std::function<void(const CallbackRecord&)> newListener) {
  std::lock_guard<std::mutex> lock(recordMutex);
  listener = std::move(newListener);
  // The flag lets answer skip the lock when no listener is set; an empty function clears it.
  listening.store(static_cast<bool>(listener), std::memory_order_relaxed);
}

std::string callbackName(VstInt32 opcode) {
  switch (opcode) {
    case audioMasterAutomate: return "automate";
    case audioMasterVersion: return "version";
    case audioMasterCurrentId: return "currentId";
    case audioMasterIdle: return "idle";
    case audioMasterGetTime: return "getTime";
    case audioMasterIOChanged: return "ioChanged";
    case audioMasterSizeWindow: return "sizeWindow";
    case audioMasterGetSampleRate: return "getSampleRate";
    case audioMasterGetBlockSize: return "getBlockSize";
    case audioMasterGetVendorString: return "getVendorString";
    case audioMasterGetProductString: return "getProductString";
    case audioMasterGetVendorVersion: return "getVendorVersion";
    case audioMasterVendorSpecific: return "vendorSpecific";
    case audioMasterCanDo: return "canDo";
    case audioMasterUpdateDisplay: return "updateDisplay";
    case audioMasterBeginEdit: return "beginEdit";
    case audioMasterEndEdit: return "endEdit";
    // Opcodes without a name print as their number, so 42 gives "opcode 42".
    default: return hv::formatString("opcode %d", static_cast<int>(opcode));
  }
}

}  // namespace hv::host
