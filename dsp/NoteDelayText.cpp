#include "dsp/NoteDelayText.h"

#include "base/TextFormat.h"
#include "dsp/TempoSync.h"

namespace hv {

void formatNoteDelay(float value, char* text, bool sync) {
  char local[64];
  if (sync) {
    const int32_t count = static_cast<int32_t>(kDelayDivisions.size());
    const int32_t i = divisionIndex(value, count, kDelayDivisionStep);
    formatText(local, sizeof local, "%s", kDelayDivisions[static_cast<size_t>(i)].name);
  } else {
    // The free law of noteDelayMs; the tempo does not enter it.
    formatText(local, sizeof local, "%.0f ms", static_cast<double>(noteDelayMs(value, false, {})));
  }
  copyText(text, local, kFormatterCapacity - 1);
}

}  // namespace hv
