// The effect base of every deliverable: the parameter store and its
// commands, the single program, the global settings, the host's queries,
// the per-sample process loops with the +3 dB clip, and the operations
// through which the loops, the editor and the meters reach the effect.
#pragma once

#include <memory>
#include <span>

#include "core/EffectInfo.h"
#include "core/GlobalSettings.h"
#include "core/ParamTable.h"
#include "core/Relaxed.h"
#include "vst/AudioEffectX.h"

namespace hv {

class EditorHooks;

// Indices beyond the parameters that carry editor commands.
enum EditorCommand : VstInt32 {
  kActionMenu = 1000,            // logo menu entry
  kActionGlobalSettings = 1001,  // "Global Settings" submenu entry
  kActionMeterToggle = 1002,     // meter range toggle (effects with meters)
};

// Logo menu entries (command 1000) and submenu entries (command 1001).
enum MenuEntry : int {
  kMenuSavePreset = 0,
  kMenuLoadPreset = 1,
  kMenuInitialize = 3,
  kMenuGlobalSettings = 5,
  kMenuAbout = 7,
};
enum SettingsEntry : int {
  kSettingHardClip = 0,
  kSettingSlowMeters = 1,
  kSettingMouseWheel = 2,
  kSettingScale100 = 4,  // 4..8: 100 % to 200 % in steps of 25 %
  kSettingScale200 = 8,
};

// The output clip limit: the float nearest to 1.41254.
constexpr float kClipLimit = 1.41254f;

class PluginBase : public AudioEffectX {
 public:
  PluginBase(audioMasterCallback audioMaster, const EffectInfo& info);
  // Deletes the editor while the plug-in it reads and registers with is whole.
  ~PluginBase() override;

  const EffectInfo& effectInfo() const { return info; }
  int numParameters() const { return info.numParams; }

  // Fills values, defaults, keys and names from the effect's table (one row
  // per parameter, in index order). Sends nothing through setParameter.
  void setParameterTable(std::span<const ParamSpec> table);
  // The editor registers itself while it exists.
  void attachEditorHooks(EditorHooks* hooks) { editorHooks = hooks; }
  EditorHooks* getEditorHooks() const { return editorHooks; }

  // Host operations.
  void suspend() override;
  void resume() override;
  void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) override;
  void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) override;
  void setParameter(VstInt32 index, float value) override;
  float getParameter(VstInt32 index) override;
  void getParameterDisplay(VstInt32 index, char* text) override;
  VstInt32 getProgram() override;
  void setProgram(VstInt32 program) override;
  void setProgramName(char* name) override;
  void getProgramName(char* name) override;
  bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
  void getParameterName(VstInt32 index, char* text) override;
  void getParameterLabel(VstInt32 index, char* label) override;
  bool canParameterBeAutomated(VstInt32 index) override;
  bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
  bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
  bool getEffectName(char* name) override;
  bool getProductString(char* text) override;
  bool getVendorString(char* text) override;
  VstInt32 getVendorVersion() override;

  // Operations the effects override (after the SDK's, in this order).
  virtual void refreshParameters();
  virtual void onTransportStart() {}
  virtual void beginBlock(int /*sampleFrames*/) {}
  // Base step: the output clip on all four samples.
  virtual void processSample(float* left, float* right, float* auxLeft, float* auxRight,
                             int index);
  virtual void endBlock() {}
  virtual float getMeterLevel(int /*index*/) { return 0.0f; }
  virtual void parameterTouched(int /*tag*/) {}

  // Menu command Initialize: every default, program "Default", refresh.
  void initializeParameters();

  GlobalSettings settings;
  std::unique_ptr<Relaxed<float>[]> paramValues;
  std::unique_ptr<float[]> paramDefaults;
  std::unique_ptr<const wchar_t*[]> paramKeys;
  std::unique_ptr<const char*[]> paramNames;
  char programName[kVstMaxProgNameLen + 1];
  Relaxed<bool> forceClip{false};
  Relaxed<bool> watchTransport{false};

 protected:
  bool isParameter(VstInt32 index) const {
    return static_cast<unsigned>(index) < static_cast<unsigned>(info.numParams);
  }
  // The clip is on when either the global setting or the effect forces it.
  bool clipEnabled() const { return forceClip || settings.enableHardClip; }

 private:
  template <typename Sample>
  void processLoop(Sample** inputs, Sample** outputs, VstInt32 sampleFrames);
  void runMenuCommand(float value);
  void runSettingsCommand(float value);

  const EffectInfo& info;
  std::unique_ptr<HostFormatter[]> displayFormatters;
  EditorHooks* editorHooks = nullptr;
};

// Parameter value as an integer command: truncation toward zero; NaN,
// infinities and values beyond the int range give `invalid`.
int commandIndex(float value, int invalid = -1);

}  // namespace hv
