/*
 * Turns a parameter's normalised value into display text by running the same law the audio runs
 * and printing it through writeNumber, which formats into a 96-byte local buffer and then copies
 * with the kFormatterCapacity - 1 bound into the caller's text. Decibel texts come from natural
 * logarithms scaled by 8.685889, which is 20 / ln(10).
 */
#include "core/Formatters.h"

#include <cmath>

#include "core/Laws.h"
#include "dsp/KeyHighPass.h"

namespace hv {

// Out-of-range values are never clamped, so a text can outgrow the caller's
// buffer: format locally, then copy with the guaranteed bound.
void writeNumber(char* text, const char* format, float number) {
  char local[96];
  formatText(local, sizeof local, format, static_cast<double>(number));
  copyText(text, local, kFormatterCapacity - 1);
}

void writeSignedDb(char* text, float db) {
  writeNumber(text, db > 0.0f ? "+%.1f dB" : "%.1f dB", db);
}

void writeHz(char* text, float hz) { writeNumber(text, "%.0f Hz", hz); }

void writeMs(char* text, float ms) { writeNumber(text, "%.1f ms", ms); }

void formatPercent(float value, char* text) { writeNumber(text, "%.1f %%", value * 100.0f); }

void formatGain(float value, char* text) {
  // decadeGain spans 0.1 to 10, so 0.5 prints 0.0 dB and 1 prints +20.0 dB.
  writeSignedDb(text, 8.685889f * std::log(decadeGain(value)));
}

void formatHighPassHz(float value, char* text) { writeHz(text, highPassHz(value)); }

void formatLowPassHz(float value, char* text) { writeHz(text, lowPassHz(value)); }

void formatLowFreqHz(float value, char* text) { writeHz(text, lowFreqHz(value)); }

void formatLowMidFreqHz(float value, char* text) { writeHz(text, lowMidFreqHz(value)); }

void formatHighMidFreqHz(float value, char* text) { writeHz(text, highMidFreqHz(value)); }

void formatHighFreqHz(float value, char* text) { writeHz(text, highFreqHz(value)); }

void formatEqGain(float value, char* text) {
  // a is the distance from the centre, scaled to 0..1, and each side has its own cubic: 0 prints
  // -12.0 dB, 0.5 prints 0.0 dB and 1 prints +12.0 dB.
  const float a = std::fabs(2.0f * (value - 0.5f));
  float db;
  if (value < 0.5f)
    db = -(7.02019f * a * a * a - 2.88123f * a * a + 7.8385f * a);
  else
    db = 7.05206f * a * a * a - 18.27177f * a * a + 23.23376f * a;
  writeSignedDb(text, db);
}

void formatGateThreshold(float value, char* text, void* userData) {
  // A null pointer or a zero first byte selects the 40 dB range.
  formatGateThresholdRange(value, text, userData != nullptr && *static_cast<const char*>(userData) != 0);
}

void formatGateThresholdRange(float value, char* text, bool lowRange) {
  writeNumber(text, "%.1f dB", gateThresholdDb(value, lowRange));
}

void formatHoldMs(float value, char* text) { writeMs(text, holdMs(value)); }

void formatThreshold(float value, char* text) {
  writeNumber(text, "%.1f dB", thresholdDb(value));
}

void formatRatio(float value, char* text) {
  // The slope is 1 / ratio, so 0 prints 1.0:1 and 1 prints 10.0:1.
  const float ratio = 1.0f / compressorSlope(value);
  writeNumber(text, "%.1f:1", ratio);
}

void formatAttackMs(float value, char* text) { writeMs(text, attackMs(value)); }

void formatMakeupGain(float value, char* text) {
  // makeupGain runs from 1 to 10, so 1 prints 20.0 dB.
  writeNumber(text, "%.1f dB", 8.685889f * std::log(makeupGain(value)));
}

void formatReleaseMs(float value, char* text) { writeMs(text, releaseMs(value)); }

void formatCeiling(float value, char* text) {
  writeSignedDb(text, ceilingDb(value));
}

void formatCubicHz20(float value, char* text) { writeHz(text, cubicHz20(value)); }

void formatCubicHz10(float value, char* text) { writeHz(text, cubicHz10(value)); }

void formatLowCutHz(float value, char* text) { writeHz(text, lowCutHz(value)); }

void formatBipolarPercent(float value, char* text) {
  // 0.5 is the centre: 0 prints -100.0 % and 1 prints +100.0 %.
  const float percent = (value - 0.5f) * 200.0f;
  writeNumber(text, percent > 0.0f ? "+%.1f %%" : "%.1f %%", percent);
}

void formatLevel(float value, char* text) {
  // Zero would make the logarithm minus infinity, so it gets its own text.
  if (value == 0.0f) {
    copyText(text, "-inf", kFormatterCapacity - 1);
    return;
  }
  // The value is squared before the logarithm, making this 40 log10 of it: 0.5 prints -12.0 dB.
  writeNumber(text, "%.1f dB", 8.685889f * std::log(value * value));
}

void formatSwitch(bool on, char* text) { copyText(text, on ? "true" : "false", 8); }

void formatSwitchValue(float value, char* text) { formatSwitch(value > 0.0f, text); }

}  // namespace hv
