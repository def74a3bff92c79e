/*
 * Finds the suite's data folder, reads and writes the global settings file there, and holds the
 * number reader that presets share. Loading folds CR LF to line feeds and applies each key=value
 * line, either to the instance's global settings or to the library's mouse-wheel flag. Saving
 * formats all four values again and replaces the whole file.
 */
#include "core/Settings.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/PluginBase.h"
#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv {
namespace {

constexpr size_t kMaxSettingsBytes = 1 << 20;

std::wstring settingsPath(const std::wstring& folder) {
  return folder + platform::kPathSeparator + L"Settings.txt";
}

bool isBlank(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Scale from the file: clamped to 1.0..2.0 and truncated to steps of 0.125.
float scaleFromText(std::wstring_view text) {
  float x = parseFloat(text, 1.0f);
  // A NaN, or any value at or below 1, becomes 1, so an unreadable value gives the smallest scale.
  if (!(x > 1.0f))
    x = 1.0f;
  else if (!(x < 2.0f))
    x = 2.0f;
  // The value is truncated down to an eighth: 1.3 gives 10.4, then 10, then 1.25, while 2.0 gives
  // 16 and stays 2.0.
  return static_cast<float>(static_cast<int>(x * 8.0f)) * 0.125f;
}

}  // namespace

std::wstring getDataFolder(bool create) {
  const wchar_t separator = platform::kPathSeparator;
  const std::wstring library = platform::modulePath();
  const size_t cut = library.find_last_of(separator);
  // A folder named "HV Data" beside the module wins even when create is set; nothing is created
  // then.
  if (!library.empty() && cut != std::wstring::npos) {
    const std::wstring portable = library.substr(0, cut) + separator + L"HV Data";
    if (platform::isDirectory(portable)) return portable;
  }
  std::wstring folder = platform::localAppDataFolder();
  if (folder.empty()) return {};
  // Each level is created in turn, so the parent exists before its child is made.
  for (const wchar_t* part : {L"Halvern Software", L"Effects"}) {
    folder += separator;
    folder += part;
    if (create && !platform::isDirectory(folder)) platform::createDirectory(folder);
  }
  return platform::isDirectory(folder) ? folder : std::wstring();
}

std::string withLineFeeds(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly followed by LF is dropped; a lone CR stays, so "a\r\nb\rc" becomes
    // "a\nb\rc".
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

void applySettingsText(PluginBase& plugin, std::string_view bytes) {
  const std::string text = withLineFeeds(bytes);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // Only the exact text "1" turns a flag on; any other value, such as " 1" or "true", turns it
    // off.
    const bool on = value == "1";
    if (key == "enableHardClip") {
      plugin.globalSettings().enableHardClip = on;
    } else if (key == "enableSlowMeters") {
      plugin.globalSettings().enableSlowMeters = on;
    } else if (key == "enableMouseWheel") {
      enableMouseWheel = on;
    } else if (key == "scalingFactor") {
      // Each byte is widened on its own before scaleFromText parses it.
      std::wstring wide(value.begin(), value.end());
      plugin.globalSettings().scalingFactor = scaleFromText(wide);
    }
  }
}

void loadSettings(PluginBase& plugin) {
  const std::wstring folder = getDataFolder(false);
  if (folder.empty()) return;
  const std::wstring path = settingsPath(folder);
  // When the file is missing, every setting keeps the instance's current value.
  if (!platform::fileExists(path)) return;
  const platform::ReadResult file = platform::readFile(path, kMaxSettingsBytes);
  if (file.status != platform::ReadStatus::Ok) return;
  applySettingsText(plugin, file.bytes);
}

std::string settingsText(const PluginBase& plugin) {
  return formatString("enableHardClip=%d\r\nenableSlowMeters=%d\r\nenableMouseWheel=%d\r\n"
                      "scalingFactor=%g\r\n",
                      plugin.globalSettings().enableHardClip ? 1 : 0,
                      plugin.globalSettings().enableSlowMeters ? 1 : 0, enableMouseWheel ? 1 : 0,
                      static_cast<double>(plugin.globalSettings().scalingFactor.load()));
}

void saveSettings(PluginBase& plugin) {
  const std::wstring folder = getDataFolder(true);
  if (folder.empty()) return;
  if (!platform::isDirectory(folder) && !platform::createDirectory(folder)) return;
  // The result of the write is ignored.
  platform::writeFileReplacing(settingsPath(folder), settingsText(plugin));
}

float parseFloat(std::wstring_view text, float fallback) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::string number;
  // Only the characters copied into number reach from_chars, so everything after the number is
  // ignored.
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) number += static_cast<char>(text[i++]);
  size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++digits) number += static_cast<char>(text[i]);
  if (i < text.size() && text[i] == L'.') {
    number += '.';
    for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits)
      number += static_cast<char>(text[i]);
  }
  // A sign or a '.' with no digits is not a number, so "-.x" returns the fallback.
  if (digits == 0) return fallback;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) exponent += static_cast<char>(text[j++]);
    // Input such as "2e" or "2e+" keeps just "2".
    if (j < text.size() && isDigit(text[j])) {
      for (; j < text.size() && isDigit(text[j]); ++j) exponent += static_cast<char>(text[j]);
      number += exponent;
    }
  }
  // from_chars takes no leading '+'.
  const bool negative = number[0] == '-';
  // from_chars gets the unsigned digits and the sign is applied at the end, so "-0" gives negative
  // zero.
  const char* first = number.data() + ((number[0] == '-' || number[0] == '+') ? 1 : 0);
  const char* last = number.data() + number.size();
  float value = 0.0f;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  // "1e40" overflows float but not double and converts to infinity; "1e-50" converts to 0.
  if (error == std::errc::result_out_of_range) {
    // Beyond the float range: infinity for huge values, zero for tiny ones.
    double wide = 0.0;
    const auto [wideEnd, wideError] = std::from_chars(first, last, wide, std::chars_format::general);
    if (wideError == std::errc::result_out_of_range) {
      const size_t e = number.find('e');
      // When even double overflows, as with "1e400", the exponent's sign decides: no '-' after the
      // 'e' means infinity, otherwise 0.
      const bool hugeValue = e != std::string::npos && number[e + 1] != '-';
      wide = hugeValue ? std::numeric_limits<double>::infinity() : 0.0;
    }
    value = static_cast<float>(wide);
  } else if (error != std::errc()) {
    return fallback;
  }
  return negative ? -value : value;
}

}  // namespace hv
