// The name table of skin images compiled into a Linux deliverable. The
// build generates one per deliverable (hv_add_skins); a module without one
// gets an empty table and finds nothing.
#pragma once

#include <cstddef>
#include <span>

namespace hv::platform {

struct EmbeddedResource {
  const char* name = nullptr;  // in capitals
  const unsigned char* bytes = nullptr;
  size_t size = 0;
};

std::span<const EmbeddedResource> embeddedResources();

}  // namespace hv::platform
