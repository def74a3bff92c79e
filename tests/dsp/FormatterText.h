// The text a value formatter writes, from a buffer pre-filled with garbage so
// that a missing terminator shows.
#pragma once

#include <cstring>
#include <string>

#include "core/TextFormat.h"

namespace hv::test {

using ValueFormatter = void (*)(float value, char* text);

inline std::string formatted(ValueFormatter formatter, float value) {
  char text[kFormatterCapacity];
  std::memset(text, '#', sizeof text);
  formatter(value, text);
  return std::string(text, strnlen(text, sizeof text));
}

// One row of a formatter table: the formatter's name, the value, the text.
struct TextCase {
  const char* name;
  ValueFormatter formatter;
  float value;
  const char* expected;
};

}  // namespace hv::test
