/*
 * Writes the Rate text: with Sync, the picked note value's name; free, the rate in Hz to three
 * decimals.
 */
#include "effects/wendle/Formatters.h"

#include "editor/Formatters.h"
#include "effects/wendle/Laws.h"

namespace hv::wendle {

void formatWendleRate(float value, char* text, bool sync) {
  if (sync)
    copyText(text, rateDivision(value).name, kFormatterCapacity - 1);
  else
    writeNumber(text, "%.3f Hz", rateHz(value, false, HostTempo{}));
}

}  // namespace hv::wendle
