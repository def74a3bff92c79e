#include "effects/chorus/Formatters.h"

#include "dsp/TempoSync.h"
#include "editor/Formatters.h"
#include "effects/chorus/Laws.h"

namespace hv::chorus {

void formatChorusRate(float value, char* text, bool sync) {
  // Synced, the note value is the suite's LFO rate's.
  if (sync)
    formatLfoRate(heldUnit(value, kDefaultRate), text, true);
  else
    writeNumber(text, "%.2f Hz", rateHz(value, false, HostTempo{}));
}

void formatChorusDelay(float value, char* text) { writeNumber(text, "%.2f ms", delayMs(value)); }

}  // namespace hv::chorus
