/*
 * Reads numbers with std::from_chars, which ignores the locale. Both parsers skip one leading plus
 * sign, which from_chars would reject, and refuse a second, so "+5" gives 5 while "++5" and "+"
 * give nothing. Any trailing character also fails.
 */
#include "CommandText.h"

#include <charconv>
#include <cmath>

namespace hv::host {

std::optional<double> parseNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  if (begin == end || *begin == '+') return std::nullopt;
  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  // Out-of-range values fail in from_chars; a spelled-out infinity or NaN fails the finite check.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> parseInteger(const std::string& text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  if (begin == end || *begin == '+') return std::nullopt;
  long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::vector<std::string> splitText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // A trailing separator leaves an empty last piece ("a," gives "a" and ""), and an empty text
    // gives one empty piece.
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace hv::host
