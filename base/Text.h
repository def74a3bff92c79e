// Text conversions and comparisons shared by every layer: UTF-8 for paths,
// dialogs and files, and the case-insensitive compare that skin and
// parameter names use.
#pragma once

#include <string>
#include <string_view>

namespace hv {

// UTF-8 from a wide string (UTF-16 on Windows, UTF-32 on Linux) and back;
// a sequence cut off at the end reads as U+FFFD.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

// Equal but for the case of ASCII letters.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace hv
