// Locale-free reading of the numbers that command lines and signal texts
// carry (the whole text must be one finite decimal number), and splitting
// such texts into their pieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hv::host {

std::optional<double> parseNumber(const std::string& text);
std::optional<long long> parseInteger(const std::string& text);
// The pieces between separators, empty ones included ("a,,b" gives three).
std::vector<std::string> splitText(const std::string& text, char separator);

}  // namespace hv::host
