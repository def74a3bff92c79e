// The suite's data folder and its global settings file "Settings.txt", and
// the number reader that settings and presets share.
#pragma once

#include <string>
#include <string_view>

namespace hv {

class PluginBase;

// "HV Data" beside the library when that folder exists (portable use), else
// "Halvern Software/Effects" in the user's data home, created on request.
// Empty when neither exists.
std::wstring getDataFolder(bool create);

// Reads "Settings.txt" over the instance's defaults; failures are silent.
void loadSettings(PluginBase& plugin);
// Rewrites the whole file from the instance and the library flag; silent.
void saveSettings(PluginBase& plugin);

// The file's lines applied to an instance (exposed for tests).
void applySettingsText(PluginBase& plugin, std::string_view bytes);
std::string settingsText(const PluginBase& plugin);

// Optional blanks, then the longest leading decimal number (optional sign,
// digits with an optional ".", optional exponent) as the nearest float; the
// rest is ignored. `fallback` when there is no such number. Independent of
// the C locale; "inf", "nan" and hexadecimal are not numbers.
float parseFloat(std::wstring_view text, float fallback);

// Text-mode reading of a file's bytes: CR LF becomes a line feed.
std::string withLineFeeds(std::string_view bytes);

}  // namespace hv
