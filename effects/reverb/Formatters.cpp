/*
 * Prints the reverb's predelay, as a note name or in milliseconds, and its high cut in hertz.
 */
#include "effects/reverb/Formatters.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/reverb/Laws.h"

namespace hv::reverb {

void formatPredelay(float value, char* text, bool sync) {
  if (sync) {
    // The note name is copied with at most kFormatterCapacity - 1 characters.
    copyText(text, kDelayDivisions[static_cast<size_t>(predelayDivision(value))].name,
             kFormatterCapacity - 1);
    return;
  }
  // Free predelay: v = 0.5 gives 250 ms.
  writeNumber(text, "%.0f ms", freePredelayMs(value));
}

// v = 0 gives 1000 Hz, v = 1 gives 20000 Hz.
void formatHighCutHz(float value, char* text) { writeNumber(text, "%.0f Hz", highCutHz(value)); }

}  // namespace hv::reverb
