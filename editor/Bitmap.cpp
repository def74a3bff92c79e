/*
 * Loads a named skin and, once it has loaded, swaps in a platform image resized by scale.
 */
#include "editor/Bitmap.h"

namespace hv {

Bitmap::Bitmap(const char* resourceName, float scale) : CBitmap(resourceName) {
  if (!isLoaded()) return;
  // Truncated, for example 101 px at 1.25 gives 126.
  const auto width = static_cast<int>(static_cast<float>(getWidth()) * scale);
  const auto height = static_cast<int>(static_cast<float>(getHeight()) * scale);
  if (auto scaled = createScaledImage(width, height)) setPlatformImage(std::move(scaled));
}

}  // namespace hv
