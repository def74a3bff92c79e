/*
 * Picks a row's display text by precedence: the dependent text first, then the switch position's
 * name, then the plain text.
 */
#include "core/Parameters.h"

#include "base/TextFormat.h"

namespace hv {

bool writeRowText(const ParamSpec& row, float stored, float held, const float* dependencies, char* text) {
  if (row.dependentText != nullptr) {
    row.dependentText(held, dependencies, text);
    return true;
  }
  if (row.positionNames != nullptr) {
    // The position's name is copied with a limit of 8.
    copyText(text, row.positionNames[row.reading.position(stored, held)], 8);
    return true;
  }
  if (row.text != nullptr) {
    row.text(held, text);
    return true;
  }
  return false;
}

}  // namespace hv
