#include "platform/Resources.h"

#include "base/Text.h"
#include "platform/ResourceTable.h"

namespace hv::platform {

// Replaced by the table that the build generates for a module with skins.
[[gnu::weak]] std::span<const EmbeddedResource> embeddedResources() { return {}; }

ResourceData findResource(const char* name) {
  if (name == nullptr) return {};
  for (const EmbeddedResource& resource : embeddedResources()) {
    if (resource.name != nullptr && sameTextIgnoringCase(resource.name, name)) return {resource.bytes, resource.size};
  }
  return {};
}

}  // namespace hv::platform
