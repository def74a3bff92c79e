#include "effects/phaser/Formatters.h"

#include <cstdint>

#include "dsp/TempoSync.h"
#include "editor/Formatters.h"
#include "effects/phaser/Laws.h"

namespace hv::phaser {
namespace {

void writeWhole(char* text, const char* format, int32_t number) {
  char local[32];
  formatText(local, sizeof local, format, static_cast<int>(number));
  copyText(text, local, kFormatterCapacity - 1);
}

}  // namespace

void formatPhaserRate(float value, char* text, bool sync) {
  // Synced, the note value is the suite's LFO rate's.
  if (sync)
    formatLfoRate(heldUnit(value, kDefaultRate), text, true);
  else
    writeNumber(text, "%.2f Hz", rateHz(value, false, HostTempo{}));
}

// Whole hundreds, though the sweep itself takes the range continuously.
void formatPhaserRange(float value, char* text) {
  writeWhole(text, "%d Hz", static_cast<int32_t>(rangeFactor(value)) * 100);
}

void formatStages(float value, char* text) { writeWhole(text, "%d", stageCount(value)); }

}  // namespace hv::phaser
