#include "effects/flanger/Formatters.h"

#include "dsp/TempoSync.h"
#include "editor/Formatters.h"
#include "effects/flanger/Laws.h"

namespace hv::flanger {

void formatFlangerRate(float value, char* text, bool sync) {
  // Synced, the note value is the suite's LFO rate's.
  if (sync)
    formatLfoRate(heldUnit(value, kDefaultRate), text, true);
  else
    writeNumber(text, "%.2f Hz", rateHz(value, false, HostTempo{}));
}

void formatFlangerDelay(float value, char* text) { writeNumber(text, "%.2f ms", delayMs(value)); }

}  // namespace hv::flanger
