/*
 * Turns stored parameter values into text by passing each through its law and printing it, to one
 * decimal or, for the edges, whole hertz.
 */
#include "effects/quenby/Formatters.h"

#include "editor/Formatters.h"
#include "effects/quenby/Laws.h"

namespace hv::quenby {

void formatBandThreshold(float value, char* text) {
  writeNumber(text, "%.1f dB", bandThresholdDb(value));
}

void formatBandAttackMs(float value, char* text) {
  writeNumber(text, "%.1f ms", bandAttackMs(value));
}

void formatBandReleaseMs(float value, char* text) {
  writeNumber(text, "%.1f ms", bandReleaseMs(value));
}

// Example: v = 0.5 gives 0.125 * 9000 + 1000 = 2125 Hz.
void formatLowEdgeHz(float value, char* text) { writeNumber(text, "%.0f Hz", lowEdgeHz(value)); }

void formatHighEdgeHz(float value, char* text) { writeNumber(text, "%.0f Hz", highEdgeHz(value)); }

}  // namespace hv::quenby
