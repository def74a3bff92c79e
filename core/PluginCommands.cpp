/*
 * Carries out the editor commands that arrive as setParameter calls beyond the parameters. The
 * meter toggle flips the effect's LoMeter parameter; menu entries open preset dialogs, run
 * Initialize or show About; settings entries toggle or scale global settings and save them.
 * Command values become integers by truncation.
 */
#include "core/PluginCommands.h"

#include "core/EditorHooks.h"
#include "core/PluginBase.h"
#include "core/PresetDialogs.h"
#include "core/Settings.h"

namespace hv {

int commandIndex(float value, int invalid) {
  // The negated range test also rejects NaN; 2147483648 itself is excluded, as it would overflow
  // int. 3.9 gives 3, -0.5 gives 0.
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return invalid;
  return static_cast<int>(value);
}

namespace {

void* dialogOwner(PluginBase& plugin) {
  EditorHooks* hooks = plugin.getEditorHooks();
  // Dialogs are owned by the editor's window while the editor is registered, else by none.
  return hooks != nullptr ? hooks->dialogOwnerWindow() : nullptr;
}

void runMenuCommand(PluginBase& plugin, float value) {
  switch (commandIndex(value)) {
    case kMenuSavePreset:
      savePresetDialog(plugin, dialogOwner(plugin), plugin.currentProgramName());
      return;
    case kMenuLoadPreset:
      loadPresetDialog(plugin, dialogOwner(plugin));
      return;
    case kMenuInitialize:
      plugin.initializeParameters();
      return;
    case kMenuAbout:
      showAboutBox(plugin, dialogOwner(plugin));
      return;
    default:
      return;
  }
}

void runSettingsCommand(PluginBase& plugin, float value) {
  GlobalSettings& settings = plugin.globalSettings();
  const int entry = commandIndex(value);
  switch (entry) {
    case kSettingHardClip:
      settings.enableHardClip = !settings.enableHardClip;
      saveSettings(plugin);
      return;
    case kSettingSlowMeters:
      settings.enableSlowMeters = !settings.enableSlowMeters;
      saveSettings(plugin);
      return;
    case kSettingMouseWheel:
      enableMouseWheel = !enableMouseWheel;
      saveSettings(plugin);
      return;
    default:
      break;
  }
  // Scale entries map linearly: each entry past kSettingScale100 adds 0.25 to 1.0, so two past
  // gives 1.5.
  if (entry < kSettingScale100 || entry > kSettingScale200) return;
  settings.scalingFactor = 1.0f + 0.25f * static_cast<float>(entry - kSettingScale100);
  saveSettings(plugin);
  showScaleWarning(plugin, dialogOwner(plugin));
}

}  // namespace

void runCommand(PluginBase& plugin, VstInt32 index, float value) {
  switch (index) {
    case kActionMeterToggle: {
      const int loMeter = plugin.effectInfo().loMeter;
      // A negative loMeter means the effect has no range parameter, so the toggle does nothing.
      if (loMeter < 0) return;
      // Written through storeValue so the audio code's store count sees it: any stored value above
      // 0 becomes 0, anything else, NaN included, becomes 1.
      plugin.storeValue(loMeter, plugin.storedValue(loMeter) > 0.0f ? 0.0f : 1.0f);
      plugin.updateDisplay();
      return;
    }
    case kActionMenu:
      runMenuCommand(plugin, value);
      return;
    case kActionGlobalSettings:
      runSettingsCommand(plugin, value);
      return;
    default:
      return;
  }
}

}  // namespace hv
