// Value formatters shared by several effects: a normalised value in, the
// text a user reads out. They serve both the host's display texts and the
// editor's value pop-ups, so their signatures match the toolkit's
// string-convert callbacks. `text` holds at least kFormatterCapacity bytes;
// longer texts (only out-of-range values make them) are cut.
#pragma once

#include "core/TextFormat.h"

namespace hv {

// One number printed with `format` (a formatText format with one number),
// cut to the formatter capacity: the body of an effect's own formatters.
void writeNumber(char* text, const char* format, float number);

void formatPercent(float value, char* text);
void formatGain(float value, char* text);
void formatHighPassHz(float value, char* text);
void formatLowPassHz(float value, char* text);
void formatLowFreqHz(float value, char* text);
void formatLowMidFreqHz(float value, char* text);
void formatHighMidFreqHz(float value, char* text);
void formatHighFreqHz(float value, char* text);
void formatEqGain(float value, char* text);
// userData: pointer to a bool-sized flag; set selects the 80 dB range.
void formatGateThreshold(float value, char* text, void* userData);
void formatHoldMs(float value, char* text);
void formatThreshold(float value, char* text);
void formatRatio(float value, char* text);
void formatAttackMs(float value, char* text);
void formatMakeupGain(float value, char* text);
void formatReleaseMs(float value, char* text);
void formatCeiling(float value, char* text);
void formatCubicHz20(float value, char* text);
void formatCubicHz10(float value, char* text);
void formatLowCutHz(float value, char* text);
void formatBipolarPercent(float value, char* text);
void formatLevel(float value, char* text);
// Host texts of switches: "true" or "false", at most 8 characters.
void formatSwitch(bool on, char* text);
// The same for a switch parameter's stored value: on when above 0.
void formatSwitchValue(float value, char* text);

}  // namespace hv
