#include "effects/ulvane/Formatters.h"

#include "dsp/NoteDelayText.h"

namespace hv::ulvane {

void formatDelayTime(float value, char* text, bool sync) { formatNoteDelay(value, text, sync); }

}  // namespace hv::ulvane
