// Skin images compiled into the deliverable. Windows keeps them as resources
// of type "DATA"; Linux as a generated name table. Names match without regard
// to case ("Background" finds "BACKGROUND").
#pragma once

#include <cstddef>

namespace hv::platform {

struct ResourceData {
  const unsigned char* bytes = nullptr;
  size_t size = 0;
  explicit operator bool() const { return bytes != nullptr; }
};

// Empty when the module holds no resource of that name.
ResourceData findResource(const char* name);

}  // namespace hv::platform
