// The text of a delay time that may follow the host's tempo: the name of the
// note value that noteDelayMs picks with Sync on, else whole milliseconds.
#pragma once

namespace hv {

void formatNoteDelay(float value, char* text, bool sync);

}  // namespace hv
