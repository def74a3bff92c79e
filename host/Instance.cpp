/*
 * Loads a plug-in library, builds its effect through the entry point, and calls into the effect
 * record's dispatcher and process functions. load opens the library and creates a HostContext. It
 * calls the entry inside a ConstructionScope so that early callbacks reach that context, then
 * checks the record, binds it and opens it. The destructor undoes this in reverse: editor,
 * processing, effect, binding, context, then library. Methods call through record without checking
 * it.
 */
#include "Instance.h"

#include "base/Text.h"

#include <array>
#include <cstring>

namespace hv::host {

namespace {

// Far beyond every nominal limit: plug-ins of other makers write long texts.
constexpr size_t kTextBufferSize = 512;

std::string terminatedText(const std::array<char, kTextBufferSize>& buffer) {
  // Stops at the first zero but never reads the last byte, so a buffer filled with no terminator
  // yields at most 511 characters.
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size() - 1));
}

}  // namespace

std::unique_ptr<Instance> Instance::load(const std::string& path, std::string& error) {
  std::shared_ptr<PluginLibrary> library = PluginLibrary::open(path, error);
  if (!library) return nullptr;
  std::unique_ptr<Instance> instance(new Instance());
  instance->library = library;
  instance->hostContext = std::make_unique<HostContext>();
  AEffect* effect = nullptr;
  {
    HostContext::ConstructionScope scope(*instance->hostContext);
    try {
      // An exception from the entry counts as no effect. The scope ends with this block, so later
      // callbacks are routed only through the binding.
      effect = library->entry()(&HostContext::hostCallback);
    } catch (...) {
      effect = nullptr;
    }
  }
  if (effect == nullptr) {
    error = path + ": the entry returned no effect";
    return nullptr;
  }
  if (effect->magic != kEffectMagic || effect->dispatcher == nullptr) {
    // Not an effect record we may call into; leave it alone.
    error = path + ": the entry returned no VST 2.4 effect record";
    instance->hostContext.reset();
    return nullptr;
  }
  instance->record = effect;
  if (!instance->hostContext->bind(effect)) {
    error = "too many effects loaded at once";
    return nullptr;  // the destructor closes the effect
  }
  // Callbacks answer the defaults from here on; open is the record's start.
  instance->dispatch(effOpen);
  // Our Linux libraries offer hosts no editor; we ask for it privately.
  if ((effect->flags & effFlagsHasEditor) == 0)
    instance->offscreenEditor = instance->dispatch(effVendorSpecific, kHvOffscreenEditorMagic) == 1;
  return instance;
}

Instance::~Instance() {
  if (record != nullptr) {
    // The editor closes and processing stops before effClose, each only if this instance opened or
    // resumed it.
    if (editorOpen) closeEditor();
    if (resumed) suspend();
    dispatch(effClose);
    record = nullptr;
  }
  // The binding is removed after effClose, so callbacks made during close still reach this
  // context; the library is released last.
  if (hostContext) hostContext->unbind();
  hostContext.reset();
  library.reset();
}

VstIntPtr Instance::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                             float opt) {
  return record->dispatcher(record, opcode, index, value, ptr, opt);
}

std::string Instance::queryText(VstInt32 opcode, VstInt32 index) {
  std::array<char, kTextBufferSize> buffer{};
  // The buffer starts zeroed, so a plug-in that writes nothing yields an empty text; the dispatch
  // result is ignored.
  dispatch(opcode, index, 0, buffer.data());
  return terminatedText(buffer);
}

std::string Instance::effectName() { return queryText(effGetEffectName, 0); }
std::string Instance::productString() { return queryText(effGetProductString, 0); }
std::string Instance::vendorString() { return queryText(effGetVendorString, 0); }
VstInt32 Instance::vendorVersion() { return static_cast<VstInt32>(dispatch(effGetVendorVersion)); }
VstInt32 Instance::vstVersion() { return static_cast<VstInt32>(dispatch(effGetVstVersion)); }
std::string Instance::programName() { return queryText(effGetProgramName, 0); }

std::string Instance::uniqueIdText() const {
  const auto id = static_cast<uint32_t>(record->uniqueID);
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<unsigned char>((id >> shift) & 0xffu);
    text += (byte >= 0x20 && byte < 0x7f) ? static_cast<char>(byte) : '?';
  }
  return text;
}

bool Instance::canReplace() const {
  return (record->flags & effFlagsCanReplacing) != 0 && record->processReplacing != nullptr;
}

bool Instance::canDoubleReplace() const {
  return (record->flags & effFlagsCanDoubleReplacing) != 0 &&
         record->processDoubleReplacing != nullptr;
}

std::optional<PinInfo> Instance::pin(VstInt32 opcode, VstInt32 index) {
  VstPinProperties properties{};
  // A zero answer means the plug-in has no such pin.
  if (dispatch(opcode, index, 0, &properties) == 0) return std::nullopt;
  PinInfo info;
  info.label = std::string(properties.label, strnlen(properties.label, sizeof properties.label));
  info.shortLabel = std::string(properties.shortLabel,
                                strnlen(properties.shortLabel, sizeof properties.shortLabel));
  info.flags = properties.flags;
  info.arrangementType = properties.arrangementType;
  return info;
}

std::optional<PinInfo> Instance::inputPin(VstInt32 index) { return pin(effGetInputProperties, index); }
std::optional<PinInfo> Instance::outputPin(VstInt32 index) {
  return pin(effGetOutputProperties, index);
}

std::string Instance::parameterName(VstInt32 index) { return queryText(effGetParamName, index); }
std::string Instance::parameterLabel(VstInt32 index) { return queryText(effGetParamLabel, index); }
std::string Instance::parameterDisplay(VstInt32 index) {
  return queryText(effGetParamDisplay, index);
}

void Instance::setParameter(VstInt32 index, float value) {
  if (record->setParameter != nullptr) record->setParameter(record, index, value);
}

float Instance::getParameter(VstInt32 index) {
  return record->getParameter != nullptr ? record->getParameter(record, index) : 0.0f;
}

VstInt32 Instance::findParameter(const std::string& name) {
  // An exact match returns at once; otherwise the first caseless match is returned, or -1 when
  // none matches.
  VstInt32 caseless = -1;
  for (VstInt32 i = 0; i < numParams(); ++i) {
    const std::string candidate = parameterName(i);
    if (candidate == name) return i;
    if (caseless < 0 && sameTextIgnoringCase(candidate, name)) caseless = i;
  }
  return caseless;
}

void Instance::setSampleRate(float rate) {
  // The host side learns the rate first, so callbacks made during effSetSampleRate already see it.
  hostContext->setSampleRate(rate);
  dispatch(effSetSampleRate, 0, 0, nullptr, rate);
}

void Instance::setBlockSize(VstInt32 size) {
  hostContext->setBlockSize(size);
  dispatch(effSetBlockSize, 0, size);
}

void Instance::resume() {
  dispatch(effMainsChanged, 0, 1);
  // The flag lets the destructor suspend an effect that is still running.
  resumed = true;
}

void Instance::suspend() {
  dispatch(effMainsChanged, 0, 0);
  resumed = false;
}

bool Instance::process(float** inputs, float** outputs, VstInt32 frames) {
  if (!canReplace()) return false;
  record->processReplacing(record, inputs, outputs, frames);
  return true;
}

bool Instance::process(double** inputs, double** outputs, VstInt32 frames) {
  if (!canDoubleReplace()) return false;
  record->processDoubleReplacing(record, inputs, outputs, frames);
  return true;
}

std::optional<EditorRect> Instance::editorRect() {
  if (!hasEditor()) return std::nullopt;
  ERect* rect = nullptr;
  dispatch(effEditGetRect, 0, 0, &rect);
  // A plug-in that leaves the rectangle pointer null gives no size.
  if (rect == nullptr) return std::nullopt;
  return EditorRect{rect->left, rect->top, rect->right, rect->bottom};
}

bool Instance::openEditor(void* parent) {
  if (!hasEditor() || editorOpen) return false;
  // Hosts differ in what they make of the result; an editor that answers 0
  // may still be open, so close it in any case.
  dispatch(effEditOpen, 0, 0, parent);
  editorOpen = true;
  return true;
}

void Instance::closeEditor() {
  if (!editorOpen) return;
  dispatch(effEditClose);
  editorOpen = false;
}

void Instance::editorIdle() {
  if (editorOpen) dispatch(effEditIdle);
}

bool Instance::editorKey(bool down, VstInt32 character, VstInt32 virtualKey, VstInt32 modifiers) {
  if (!editorOpen) return false;
  // The modifiers travel in the float argument; a nonzero answer gives true.
  return dispatch(down ? effEditKeyDown : effEditKeyUp, character, virtualKey, nullptr,
                  static_cast<float>(modifiers)) != 0;
}

HvEditorAccess* Instance::editorAccess() {
  if (!editorOpen) return nullptr;
  auto* access = reinterpret_cast<HvEditorAccess*>(dispatch(effVendorSpecific, kHvEditorAccessMagic));
  // A structure smaller than this host's definition is refused, so fields past its end are never
  // read.
  if (access == nullptr || access->structSize < static_cast<int32_t>(sizeof(HvEditorAccess))) {
    return nullptr;
  }
  return access;
}

}  // namespace hv::host
