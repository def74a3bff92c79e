// Preset files: one "key=value" line per saved parameter, the value with six
// decimals, one byte per character, CR LF line ends, no header. A preset
// belongs to an effect by its file extension.
#pragma once

#include <string>
#include <string_view>

namespace hv {

class PluginBase;

enum PresetLoadResult : int {
  kPresetLoaded = 0,
  kPresetCannotOpen = 1,
  kPresetWrongExtension = 2,
};

// The file text, with line feeds (written as CR LF).
std::wstring writePresetText(const PluginBase& plugin);
// Defaults first, then every line that names a parameter's key.
void applyPresetText(PluginBase& plugin, std::wstring_view text);
// True on failure. On success every parameter is re-sent (program 0).
bool savePresetFile(PluginBase& plugin, const std::wstring& path);
int loadPresetFile(PluginBase& plugin, const std::wstring& path, const std::wstring& extension);
// The text after the last "." equals the extension exactly, with case.
bool hasExtension(const std::wstring& path, const std::wstring& extension);
// "Presets" in the data folder when it exists (nothing is created); else empty.
std::wstring getPresetFolder();

// Files above this size are not read as presets.
constexpr size_t kMaxPresetBytes = 1 << 20;

}  // namespace hv
