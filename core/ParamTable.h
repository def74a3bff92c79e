// One row of an effect's parameter table: the preset key, the host name, the
// default and, where the text depends on nothing but the value, the host
// display formatter.
#pragma once

namespace hv {

using HostFormatter = void (*)(float value, char* text);

struct ParamSpec {
  const wchar_t* key;        // preset-file key; null: not saved or loaded
  const char* name;          // host name (first 8 characters used); null: no name
  float defaultValue;
  HostFormatter display;     // null: the effect's getParameterDisplay writes the text
};

}  // namespace hv
