/*
 * Turns a plug-in's parameters into preset text and back, and moves that text to and from files.
 * Saving formats each keyed stored value, and toFileBytes writes the text as single bytes with CR
 * LF line ends. Loading checks the extension, reads the file, folds CR LF through withLineFeeds,
 * widens the bytes with fromFileBytes and applies the lines. Both paths end with setProgram(0).
 */
#include "core/Presets.h"

#include "core/PluginBase.h"
#include "core/Settings.h"
#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv {
namespace {

// Each line is formatted into a buffer of 127 wide characters.
constexpr size_t kPresetLineMax = 126;

std::string toFileBytes(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 8);
  for (wchar_t c : text) {
    if (c == L'\n') bytes += '\r';
    // A character above 255 has no single byte and is written as '?'; each line feed gets a
    // carriage return before it.
    bytes += static_cast<unsigned>(c) < 256u ? static_cast<char>(c) : '?';
  }
  return bytes;
}

std::wstring fromFileBytes(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return text;
}

}  // namespace

std::wstring writePresetText(const PluginBase& plugin) {
  std::wstring text;
  for (int i = 0; i < plugin.numParameters(); ++i) {
    const wchar_t* key = plugin.parameter(i).key;
    // A parameter without a key is never written, and applyPresetText can never set it.
    if (key == nullptr) continue;
    std::wstring line = key;
    line += L'=';
    // "%f" gives six decimals, so a stored 0.5 is written as "0.500000".
    const std::string value = formatString("%f", static_cast<double>(plugin.storedValue(i)));
    line.append(value.begin(), value.end());
    line += L'\n';
    text += line.substr(0, kPresetLineMax);
  }
  return text;
}

void applyPresetText(PluginBase& plugin, std::wstring_view text) {
  const int count = plugin.numParameters();
  // Defaults come first, so a parameter missing from the file ends at its default rather than at
  // its previous value.
  for (int i = 0; i < count; ++i) plugin.storeValue(i, plugin.defaultValue(i));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring_view::npos) end = text.size();
    const std::wstring_view line = text.substr(start, end - start);
    start = end + 1;
    const size_t equals = line.find(L'=');
    // A line without '=' is skipped, a key that matches no parameter is ignored, and a later line
    // for the same key overwrites an earlier one.
    if (equals == std::wstring_view::npos) continue;
    const std::wstring_view key = line.substr(0, equals);
    for (int i = 0; i < count; ++i) {
      const wchar_t* own = plugin.parameter(i).key;
      if (own == nullptr || key != own) continue;
      // A value that does not begin with a number leaves the default, because parseFloat returns
      // it as the fallback.
      plugin.storeValue(i, parseFloat(line.substr(equals + 1), plugin.defaultValue(i)));
      break;
    }
  }
}

bool savePresetFile(PluginBase& plugin, const std::wstring& path) {
  if (!platform::writeFileReplacing(path, toFileBytes(writePresetText(plugin)))) return true;
  plugin.setProgram(0);
  return false;
}

int loadPresetFile(PluginBase& plugin, const std::wstring& path, const std::wstring& extension) {
  // The extension is checked before anything is read, so a wrong extension is reported even for a
  // file that does not exist.
  if (!hasExtension(path, extension)) return kPresetWrongExtension;
  const platform::ReadResult file = platform::readFile(path, kMaxPresetBytes);
  if (file.status != platform::ReadStatus::Ok) return kPresetCannotOpen;
  applyPresetText(plugin, fromFileBytes(withLineFeeds(file.bytes)));
  plugin.setProgram(0);
  return kPresetLoaded;
}

bool hasExtension(const std::wstring& path, const std::wstring& extension) {
  const size_t dot = path.find_last_of(L'.');
  return dot != std::wstring::npos && path.compare(dot + 1, std::wstring::npos, extension) == 0;
}

std::wstring getPresetFolder() {
  const std::wstring data = getDataFolder(false);
  if (data.empty()) return {};
  const std::wstring folder = data + platform::kPathSeparator + L"Presets";
  return platform::isDirectory(folder) ? folder : std::wstring();
}

}  // namespace hv
