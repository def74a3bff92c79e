/*
 * Turns a stored Type value into its filter name.
 */
#include "effects/zenthar/Formatters.h"

#include "core/TextFormat.h"
#include "effects/zenthar/Laws.h"

namespace hv::zenthar {

void formatFilterType(float value, char* text) {
  static constexpr const char* kNames[] = {"LP24", "LP12", "HP", "BP", "Notch"};
  // filterType always yields 0..4, so the index stays inside kNames.
  copyText(text, kNames[static_cast<int32_t>(filterType(value))], 8);
}

}  // namespace hv::zenthar
