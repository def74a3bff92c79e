// Value formatters shared by several effects: a normalised value in, the
// text a user reads out, printed from the same law (core/Laws.h) that the
// audio code runs. Parameter rows name them for the host's display texts and
// the knobs' value pop-ups, which pass the held value (0..1); called with
// any other value they still write a bounded text. `text` holds at least
// kFormatterCapacity bytes.
#pragma once

#include "base/TextFormat.h"

namespace hv {

// One number printed with `format` (a formatText format with one number),
// cut to the formatter capacity: the body of an effect's own formatters.
void writeNumber(char* text, const char* format, float number);
// The common forms: "%.0f Hz", "%.1f ms", and decibels with a plus sign above 0.
void writeHz(char* text, float hz);
void writeMs(char* text, float ms);
void writeSignedDb(char* text, float db);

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
// The same with the range given: a row's text through textOnSwitch.
void formatGateThresholdRange(float value, char* text, bool lowRange);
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
