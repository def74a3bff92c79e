/*
 * Runs the preset save and load dialogs and the message boxes for a plug-in instance.
 * presetRequest builds each dialog from the instance's EffectInfo, and ownerOf places it over the
 * owner window. The path the user picks goes to the preset file functions, and their failures come
 * back as error boxes.
 */
#include "core/PresetDialogs.h"

#include "core/PluginBase.h"
#include "core/Presets.h"
#include "platform/Platform.h"
#include "vst/HvExtensions.h"

namespace hv {
namespace {

constexpr size_t kDialogPathMax = 260;

// Maps each byte to the wide character of the same value, so byte 0xE9 becomes U+00E9; a null
// pointer gives an empty string.
std::wstring widen(const char* text) {
  std::wstring wide;
  for (; text != nullptr && *text != 0; ++text)
    wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return wide;
}

// Dialogs over the editor's window; on Linux through the host's dialog
// service, which the plug-in asks with a vendor-specific request.
platform::DialogOwner ownerOf(PluginBase& plugin, void* ownerWindow) {
  // The lambda captures nothing, so it converts to a plain function; the host pointer it receives
  // is the plugin passed as the last member below.
  const platform::HostDialogService askHost = [](void* host, void* request) -> intptr_t {
    return static_cast<PluginBase*>(host)->callHost(audioMasterVendorSpecific, kHvDialogMagic, 0, request);
  };
  return {ownerWindow, askHost, &plugin};
}

// The filter, the pattern and the default extension all come from one presetExtension, so the
// dialog offers exactly what loadPresetFile accepts; extension "abc" gives pattern "*.abc".
platform::FileDialogRequest presetRequest(const PluginBase& plugin, const wchar_t* title) {
  const EffectInfo& info = plugin.effectInfo();
  const std::wstring extension = widen(info.presetExtension);
  platform::FileDialogRequest request;
  request.title = title;
  request.filterName = widen(info.pluginName) + L" (*." + extension + L")";
  request.filterPattern = L"*." + extension;
  request.defaultExtension = extension;
  request.initialFolder = getPresetFolder();
  return request;
}

void showError(PluginBase& plugin, void* ownerWindow, const wchar_t* text) {
  platform::showMessage(ownerOf(plugin, ownerWindow), text, L"Error", platform::MessageIcon::Information);
}

}  // namespace

void savePresetDialog(PluginBase& plugin, void* ownerWindow, const char* programName) {
  platform::FileDialogRequest request = presetRequest(plugin, L"Save Preset");
  const std::wstring name = widen(programName);
  // With a preset folder the field starts as its full path, folder + separator + name; without one
  // it starts as just the program name.
  request.initialText = request.initialFolder.empty()
                            ? name
                            : request.initialFolder + platform::kPathSeparator + name;
  request.initialText = request.initialText.substr(0, kDialogPathMax);
  const auto path = platform::showSaveDialog(ownerOf(plugin, ownerWindow), request);
  // An empty result means the dialog was cancelled, so nothing is saved and no message is shown.
  if (!path) return;
  // savePresetFile returns true on failure, so the box appears only when the write failed.
  if (savePresetFile(plugin, *path)) showError(plugin, ownerWindow, L"The preset could not be saved.");
}

void loadPresetDialog(PluginBase& plugin, void* ownerWindow) {
  const platform::FileDialogRequest request = presetRequest(plugin, L"Load Preset");
  const auto path = platform::showOpenDialog(ownerOf(plugin, ownerWindow), request);
  if (!path) return;
  // Passing the request's own extension means the check on the chosen path uses the extension the
  // filter offered; kPresetLoaded falls to default and shows nothing.
  switch (loadPresetFile(plugin, *path, request.defaultExtension)) {
    case kPresetCannotOpen:
      showError(plugin, ownerWindow, L"The preset could not be loaded.");
      break;
    case kPresetWrongExtension:
      showError(plugin, ownerWindow, L"The selected preset was not for this plugin.");
      break;
    default:
      break;
  }
}

void showAboutBox(PluginBase& plugin, void* ownerWindow) {
  const EffectInfo& info = plugin.effectInfo();
  const std::wstring name = widen(info.effectName);
  const std::wstring text = name + L"\n" + widen(kVendorName) + L"\nVersion " +
                            std::to_wstring(kVendorVersion);
  platform::showMessage(ownerOf(plugin, ownerWindow), text, name, platform::MessageIcon::Information);
}

void showScaleWarning(PluginBase& plugin, void* ownerWindow) {
  platform::showMessage(ownerOf(plugin, ownerWindow),
                        L"All instances of the Halvern Effect plugins must\n"
                        L"be reloaded for this change to take full effect.",
                        widen(plugin.effectInfo().effectName), platform::MessageIcon::Warning);
}

}  // namespace hv
