// Locale-free reading of the numbers that command lines and signal texts
// carry: the whole text must be one finite decimal number.
#pragma once

#include <optional>
#include <string>

namespace hv::host {

std::optional<double> parseNumber(const std::string& text);
std::optional<long long> parseInteger(const std::string& text);

}  // namespace hv::host
