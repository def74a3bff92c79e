#include "platform/Resources.h"

#include "platform/ResourceTable.h"

namespace hv::platform {

// Replaced by the table that the build generates for a module with skins.
[[gnu::weak]] std::span<const EmbeddedResource> embeddedResources() { return {}; }

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (upper(*a) != upper(*b)) return false;
  }
  return *a == *b;
}

}  // namespace

ResourceData findResource(const char* name) {
  if (name == nullptr) return {};
  for (const EmbeddedResource& resource : embeddedResources()) {
    if (resource.name != nullptr && sameName(resource.name, name)) return {resource.bytes, resource.size};
  }
  return {};
}

}  // namespace hv::platform
