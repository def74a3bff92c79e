/*
 * Implements the host interface over the effect's parameter table, keeping one relaxed float per
 * row, seeded with defaults. Host values and editor commands share setParameter; indices past the
 * table go to runCommand. refreshParameters re-sends every stored value through setParameter, so
 * suspend, resume, setProgram and Initialize all reach the editor and the host display the same
 * way, then restarts the meters where the effect has them. Each block starts with an optional
 * transport query before the virtual beginBlock.
 */
#include "core/PluginBase.h"

#include <cstring>

#include "base/TextFormat.h"
#include "core/EditorHooks.h"
#include "core/PluginCommands.h"
#include "core/Settings.h"
#include "vst/AEffEditor.h"

namespace hv {

// One mouse-wheel flag for the whole process, shared by every instance; the global settings
// command toggles it.
Relaxed<bool> enableMouseWheel{true};

PluginBase::PluginBase(audioMasterCallback audioMaster, const EffectInfo& effect)
    : AudioEffectX(audioMaster, 1, effect.numParams()),
      meters(effect.meters),
      info(effect),
      rows(effect.parameters.data()),
      values(std::make_unique<Relaxed<float>[]>(static_cast<size_t>(effect.numParams()))),
      forceClip(effect.forceClip) {
  setNumInputs(info.numInputs);
  setNumOutputs(2);
  // Effects' unique IDs differ only by the effect's idChar.
  setUniqueID(fourCharId('-', 'Q', '^', info.idChar));
  canProcessReplacing(true);
  canDoubleReplacing(true);
  programsAreChunks(false);
  // Defaults go straight into the store, not through setParameter or storeValue, so neither the
  // editor nor the store count is touched.
  for (int i = 0; i < numParameters(); ++i) values[i] = defaultValue(i);
  copyText(programName, "Default", kVstMaxProgNameLen);
  // Every new instance sets the library flag back before it reads the file.
  enableMouseWheel = true;
  // Settings are loaded last, after the flag has been set back.
  loadSettings(*this);
}

PluginBase::~PluginBase() {
  delete editor;
  // Nulled after deletion so nothing later in teardown reaches the freed editor.
  editor = nullptr;
}

// Suspend and resume both re-send every value and, with meters, restart them.
void PluginBase::suspend() { refreshParameters(); }

void PluginBase::resume() { refreshParameters(); }

void PluginBase::startBlock(VstInt32 sampleFrames) {
  // Only effects that watch the transport ask the host. The start fires only when both flags are
  // set: flags holding only the changed flag (a stop) call nothing.
  if (info.watchTransport) {
    const VstTimeInfo* time = getTimeInfo(kVstTransportChanged | kVstTransportPlaying);
    constexpr VstInt32 started = kVstTransportChanged | kVstTransportPlaying;
    if (time != nullptr && (time->flags & started) == started) onTransportStart();
  }
  beginBlock(sampleFrames);
}

void PluginBase::beginBlock(int /*sampleFrames*/) {
  // Without meters the base's block begin does nothing.
  if (info.hasMeters()) meters.latch();
}

void PluginBase::endBlock() {
  if (info.hasMeters()) meters.publish();
}

float PluginBase::getMeterLevel(int index) {
  if (!info.hasMeters()) return 0.0f;
  // Meters read their rest values while the stored bypass is above 0; a NaN bypass fails the test
  // and reads live values.
  return meters.read(index, values[0] > 0.0f);
}

void PluginBase::setParameter(VstInt32 index, float value) {
  // The unsigned compare sends negative indices here too, along with those past the last
  // parameter.
  if (!isParameter(index)) {
    runCommand(*this, index, value);
    return;
  }
  // Stored as given, even outside 0..1; unlike storeValue, this write does not advance the store
  // count.
  values[index] = value;
  // The editor hears of the change only when it exists, has registered its hooks and is open.
  if (editor != nullptr && editorHooks != nullptr && editor->isOpen()) editorHooks->setParameter(index, value);
}

float PluginBase::getParameter(VstInt32 index) { return isParameter(index) ? values[index].load() : 0.0f; }

bool PluginBase::parameterText(int index, char* text) const {
  const ParamSpec& row = parameter(index);
  float dependencies[2] = {};
  for (size_t k = 0; k < row.dependsOn.size(); ++k) {
    // Dependencies whose index is -1 or out of range stay 0.
    if (isParameter(row.dependsOn[k])) dependencies[k] = heldValue(row.dependsOn[k]);
  }
  return writeRowText(row, values[index], heldValue(index), dependencies, text);
}

void PluginBase::getParameterDisplay(VstInt32 index, char* text) {
  if (!isParameter(index)) return;
  // The host's text is written only when the row has a text; otherwise it is left for the effect's
  // override to fill.
  char buffer[kFormatterCapacity] = {};
  if (parameterText(index, buffer)) copyDisplayText(text, buffer);
}

VstInt32 PluginBase::getProgram() { return 0; }

void PluginBase::setProgram(VstInt32 /*program*/) {
  // There is one program: any requested index resets to 0 and re-sends the values.
  curProgram = 0;
  refreshParameters();
}

void PluginBase::setProgramName(char* name) { copyText(programName, name, kVstMaxProgNameLen); }

void PluginBase::getProgramName(char* name) { copyText(name, programName, kVstMaxProgNameLen); }

bool PluginBase::getProgramNameIndexed(VstInt32 /*category*/, VstInt32 /*index*/, char* text) {
  getProgramName(text);
  return true;
}

void PluginBase::getParameterName(VstInt32 index, char* text) {
  if (!isParameter(index) || parameter(index).name == nullptr) return;
  copyText(text, parameter(index).name, kVstMaxParamStrLen);
}

void PluginBase::getParameterLabel(VstInt32 /*index*/, char* label) {
  copyText(label, "", kVstMaxParamStrLen);
}

bool PluginBase::canParameterBeAutomated(VstInt32 index) { return isParameter(index); }

namespace {

bool fillPin(VstInt32 index, VstInt32 pins, VstPinProperties* properties) {
  // Pins are labelled from 1: pin 0 reads "1". Each is active and stereo.
  if (index < 0 || index >= pins) return false;
  formatText(properties->label, sizeof properties->label, "%d", index + 1);
  properties->flags = kVstPinIsActive | kVstPinIsStereo;
  return true;
}

}  // namespace

bool PluginBase::getInputProperties(VstInt32 index, VstPinProperties* properties) {
  return fillPin(index, info.numInputs, properties);
}

bool PluginBase::getOutputProperties(VstInt32 index, VstPinProperties* properties) {
  return fillPin(index, 2, properties);
}

bool PluginBase::getEffectName(char* name) {
  copyText(name, info.effectName, kVstMaxEffectNameLen);
  return true;
}

bool PluginBase::getProductString(char* text) {
  copyText(text, info.effectName, kVstMaxProductStrLen);
  return true;
}

bool PluginBase::getVendorString(char* text) {
  copyText(text, kVendorName, kVstMaxVendorStrLen);
  return true;
}

VstInt32 PluginBase::getVendorVersion() { return kVendorVersion; }

void PluginBase::refreshParameters() {
  // Each value passes back through setParameter, so an open editor sees it; the host display is
  // refreshed once afterwards.
  for (VstInt32 i = 0; i < info.numParams(); ++i) setParameter(i, values[i]);
  updateDisplay();
  if (info.hasMeters()) meters.reset();
}

void PluginBase::initializeParameters() {
  // Defaults go straight into the store; refreshParameters then pushes them out.
  for (int i = 0; i < info.numParams(); ++i) values[i] = defaultValue(i);
  copyText(programName, "Default", kVstMaxProgNameLen);
  refreshParameters();
}

}  // namespace hv
