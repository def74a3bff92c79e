/*
 * Turns the tremolo's stored rate into its text.
 */
#include "effects/tremolo/Formatters.h"

#include "editor/Formatters.h"
#include "effects/tremolo/Laws.h"

namespace hv::tremolo {

void formatTremoloRate(float value, char* text, bool sync) {
  if (sync)
    copyText(text, rateDivision(value).name, kFormatterCapacity - 1);
  else
    writeNumber(text, "%.3f Hz", rateHz(value, false, HostTempo{}));
}

}  // namespace hv::tremolo
