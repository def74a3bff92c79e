#include "core/PluginBase.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/EditorHooks.h"
#include "core/PresetDialogs.h"
#include "core/Settings.h"
#include "core/TextFormat.h"
#include "vst/AEffEditor.h"

namespace hv {

Relaxed<bool> enableMouseWheel{true};

int commandIndex(float value, int invalid) {
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return invalid;
  return static_cast<int>(value);
}

PluginBase::PluginBase(audioMasterCallback audioMaster, const EffectInfo& effect)
    : AudioEffectX(audioMaster, 1, effect.numParams),
      paramValues(std::make_unique<Relaxed<float>[]>(static_cast<size_t>(effect.numParams))),
      paramDefaults(std::make_unique<float[]>(static_cast<size_t>(effect.numParams))),
      paramKeys(std::make_unique<const wchar_t*[]>(static_cast<size_t>(effect.numParams))),
      paramNames(std::make_unique<const char*[]>(static_cast<size_t>(effect.numParams))),
      info(effect),
      displayFormatters(std::make_unique<HostFormatter[]>(static_cast<size_t>(effect.numParams))) {
  setNumInputs(info.numInputs);
  setNumOutputs(2);
  setUniqueID(fourCharId('-', 'Q', '^', info.idChar));
  canProcessReplacing(true);
  canDoubleReplacing(true);
  programsAreChunks(false);
  copyText(programName, "Default", kVstMaxProgNameLen);
  // Every new instance sets the library flag back before it reads the file.
  enableMouseWheel = true;
  loadSettings(*this);
}

PluginBase::~PluginBase() {
  delete editor;
  editor = nullptr;
}

void PluginBase::setParameterTable(std::span<const ParamSpec> table) {
  const size_t count = std::min(table.size(), static_cast<size_t>(info.numParams));
  for (size_t i = 0; i < count; ++i) {
    const ParamSpec& row = table[i];
    paramValues[i] = row.defaultValue;
    paramDefaults[i] = row.defaultValue;
    paramKeys[i] = row.key;
    paramNames[i] = row.name;
    displayFormatters[i] = row.display;
  }
}

void PluginBase::suspend() { refreshParameters(); }

void PluginBase::resume() { refreshParameters(); }

template <typename Sample>
void PluginBase::processLoop(Sample** inputs, Sample** outputs, VstInt32 sampleFrames) {
  if (watchTransport) {
    const VstTimeInfo* time = getTimeInfo(kVstTransportChanged | kVstTransportPlaying);
    constexpr VstInt32 started = kVstTransportChanged | kVstTransportPlaying;
    if (time != nullptr && (time->flags & started) == started) onTransportStart();
  }
  beginBlock(sampleFrames);
  // A host that leaves the side-chain unconnected may pass no buffers for
  // it: those inputs read as silence.
  const Sample* auxLeftIn = info.numInputs == 4 ? inputs[2] : nullptr;
  const Sample* auxRightIn = info.numInputs == 4 ? inputs[3] : nullptr;
  for (VstInt32 i = 0; i < sampleFrames; ++i) {
    // Every input of the frame is read before any output is written, so the
    // host may process in place.
    float left = static_cast<float>(inputs[0][i]);
    float right = static_cast<float>(inputs[1][i]);
    float auxLeft = auxLeftIn != nullptr ? static_cast<float>(auxLeftIn[i]) : 0.0f;
    float auxRight = auxRightIn != nullptr ? static_cast<float>(auxRightIn[i]) : 0.0f;
    processSample(&left, &right, &auxLeft, &auxRight, static_cast<int>(i));
    outputs[0][i] = static_cast<Sample>(left);
    outputs[1][i] = static_cast<Sample>(right);
  }
  endBlock();
}

void PluginBase::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) {
  processLoop(inputs, outputs, sampleFrames);
}

void PluginBase::processDoubleReplacing(double** inputs, double** outputs,
                                        VstInt32 sampleFrames) {
  processLoop(inputs, outputs, sampleFrames);
}

void PluginBase::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                               int /*index*/) {
  if (!clipEnabled()) return;
  for (float* sample : {left, right, auxLeft, auxRight}) {
    const float x = *sample;
    if (x > -kClipLimit && x < kClipLimit) continue;
    *sample = x >= kClipLimit ? kClipLimit : -kClipLimit;  // NaN falls to the negative limit
  }
}

void PluginBase::setParameter(VstInt32 index, float value) {
  if (isParameter(index)) {
    paramValues[index] = value;
    if (editor != nullptr && editorHooks != nullptr && editor->isOpen())
      editorHooks->setParameter(index, value);
    return;
  }
  switch (index) {
    case kActionMeterToggle:
      if (info.hasMeters) {
        const int loMeter = info.numParams - 1;
        paramValues[loMeter] = paramValues[loMeter] > 0.0f ? 0.0f : 1.0f;
        updateDisplay();
      }
      return;
    case kActionMenu:
      runMenuCommand(value);
      return;
    case kActionGlobalSettings:
      runSettingsCommand(value);
      return;
    default:
      return;
  }
}

void PluginBase::runMenuCommand(float value) {
  void* owner = editorHooks != nullptr ? editorHooks->dialogOwnerWindow() : nullptr;
  switch (commandIndex(value)) {
    case kMenuSavePreset:
      savePresetDialog(*this, owner, programName);
      return;
    case kMenuLoadPreset:
      loadPresetDialog(*this, owner);
      return;
    case kMenuInitialize:
      initializeParameters();
      return;
    case kMenuAbout:
      showAboutBox(*this, owner);
      return;
    default:
      return;
  }
}

void PluginBase::runSettingsCommand(float value) {
  const int entry = commandIndex(value);
  switch (entry) {
    case kSettingHardClip:
      settings.enableHardClip = !settings.enableHardClip;
      saveSettings(*this);
      return;
    case kSettingSlowMeters:
      settings.enableSlowMeters = !settings.enableSlowMeters;
      saveSettings(*this);
      return;
    case kSettingMouseWheel:
      enableMouseWheel = !enableMouseWheel;
      saveSettings(*this);
      return;
    default:
      break;
  }
  if (entry < kSettingScale100 || entry > kSettingScale200) return;
  settings.scalingFactor = 1.0f + 0.25f * static_cast<float>(entry - kSettingScale100);
  saveSettings(*this);
  showScaleWarning(*this, editorHooks != nullptr ? editorHooks->dialogOwnerWindow() : nullptr);
}

float PluginBase::getParameter(VstInt32 index) {
  return isParameter(index) ? paramValues[index].load() : 0.0f;
}

void PluginBase::getParameterDisplay(VstInt32 index, char* text) {
  if (!isParameter(index) || displayFormatters[index] == nullptr) return;
  char buffer[kFormatterCapacity] = {};
  displayFormatters[index](paramValues[index], buffer);
  copyDisplayText(text, buffer);
}

VstInt32 PluginBase::getProgram() { return 0; }

void PluginBase::setProgram(VstInt32 /*program*/) {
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
  if (!isParameter(index) || paramNames[index] == nullptr) return;
  copyText(text, paramNames[index], kVstMaxParamStrLen);
}

void PluginBase::getParameterLabel(VstInt32 /*index*/, char* label) {
  copyText(label, "", kVstMaxParamStrLen);
}

bool PluginBase::canParameterBeAutomated(VstInt32 index) { return isParameter(index); }

namespace {

bool fillPin(VstInt32 index, VstInt32 pins, VstPinProperties* properties) {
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
  for (VstInt32 i = 0; i < info.numParams; ++i) setParameter(i, paramValues[i]);
  updateDisplay();
}

void PluginBase::initializeParameters() {
  for (int i = 0; i < info.numParams; ++i) paramValues[i] = paramDefaults[i];
  copyText(programName, "Default", kVstMaxProgNameLen);
  refreshParameters();
}

}  // namespace hv
