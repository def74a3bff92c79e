// The user-facing side of presets and settings: the save and open dialogs
// over the editor's host window, and the message boxes.
#pragma once

namespace hv {

class PluginBase;

void savePresetDialog(PluginBase& plugin, void* ownerWindow, const char* programName);
void loadPresetDialog(PluginBase& plugin, void* ownerWindow);
void showAboutBox(PluginBase& plugin, void* ownerWindow);
// After a change of scale: the open windows keep their size until reopened.
void showScaleWarning(PluginBase& plugin, void* ownerWindow);

}  // namespace hv
