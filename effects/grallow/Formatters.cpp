/*
 * Turns Crush and Decimate values into display texts through the same laws the audio reads.
 */
#include "effects/grallow/Formatters.h"

#include "editor/Formatters.h"
#include "effects/grallow/Laws.h"

namespace hv::grallow {

void formatBits(float value, char* text) {
  const int32_t n = bitDepth(value);
  char local[kFormatterCapacity];
  // Crush 0.5 gives 1 - truncated(-7.5) = 8, so "8 bits"; only depth 1 takes the singular.
  formatText(local, sizeof local, n == 1 ? "%d bit" : "%d bits", static_cast<int>(n));
  copyText(text, local, kFormatterCapacity - 1);
}

void formatDecimate(float value, char* text) {
  // Decimate 1 gives factor 64, so "689 Hz".
  writeNumber(text, "%.0f Hz", 44100.0f / static_cast<float>(decimationFactor(value)));
}

}  // namespace hv::grallow
