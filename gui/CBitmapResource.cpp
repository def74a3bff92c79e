// Kept apart so that code which never loads a named skin (the toolkit tests)
// does not need the module's resource table.
#include "CBitmap.h"
#include "platform/Resources.h"

CBitmap::CBitmap(const char* resourceName) {
  if (resourceName == nullptr) return;
  hv::platform::ResourceData data = hv::platform::findResource(resourceName);
  if (data) image = hv::gui::decodePngImage(data.bytes, data.size);
}
