// The Delay's identity, its own laws and texts, and its parameter table.
// While Link is on the right line runs with the left time and feedback, and
// the right side's texts read "Inactive".
#pragma once

#include "base/TextFormat.h"
#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"
#include "dsp/HostTempo.h"
#include "dsp/NoteDelayText.h"
#include "dsp/TempoSync.h"

namespace hv::delay {

enum Param : int {
  kBypass,
  kLink,
  kSync,
  kLTime,
  kLFBack,
  kRTime,
  kRFBack,
  kCutHP,
  kCutLP,
  kWidth,
  kMix,
  kNumParams
};

// The width smoother's target: 0..0.5 (0.5 keeps the sides apart).
inline float widthTarget(float v) { return v * 0.5f; }

// What each line runs with this frame: its time (noteDelayMs of its knob,
// which reads Sync and the host's tempo) and its feedback (the value
// itself: 1 repeats for ever). With Link the right line takes the left time
// and feedback.
struct LineSettings {
  float leftMs = 10.0f;
  float rightMs = 10.0f;
  float leftFeedback = 0.0f;
  float rightFeedback = 0.0f;
};

inline LineSettings linkedLines(float leftMs, float lFBack, float rightMs, float rFBack, bool link) {
  if (link) return {leftMs, leftMs, lFBack, lFBack};
  return {leftMs, rightMs, lFBack, rFBack};
}

inline void writeInactive(char* text) { copyText(text, "Inactive", 8); }

// "Inactive", else the note value's name with Sync, else "%.0f ms".
inline void formatDelayTime(float v, char* text, bool inactive, bool sync) {
  if (inactive) {
    writeInactive(text);
  } else {
    formatNoteDelay(v, text, sync);
  }
}
// "Inactive", else "%.1f %%" of v * 100.
inline void formatFeedback(float v, char* text, bool inactive) {
  if (inactive) {
    writeInactive(text);
  } else {
    formatPercent(v, text);
  }
}

// The right side's texts read Link (and Sync), in dependsOn order: the
// host's texts the stored switches, the pop-ups the editor's.
inline void rightTimeText(float v, const float* linkSync, char* text) {
  formatDelayTime(v, text, linkSync[0] > 0.0f, linkSync[1] > 0.0f);
}
inline void rightFeedbackText(float v, const float* link, char* text) { formatFeedback(v, text, link[0] > 0.0f); }

inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Link", "Link", 0.0f),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"LTime", "L Time", 0.0f, nullptr, textOnSwitch<formatNoteDelay>, kSync),
    param(L"LFBack", "L FBack", 0.0f, nullptr, formatPercent),
    dependentParam(L"RTime", "R Time", 0.0f, nullptr, rightTimeText, kLink, kSync),
    dependentParam(L"RFBack", "R FBack", 0.0f, nullptr, rightFeedbackText, kLink),
    param(L"CutHP", "Low Cut", 0.0f, cubicHz10, formatCubicHz10),
    param(L"CutLP", "High Cut", 1.0f, cubicHz10, formatCubicHz10),
    param(L"Width", "Width", 1.0f, widthTarget, formatPercent),
    param(L"Mix", "Mix", 0.5f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Delay",
    .effectName = "HV Delay",
    .idChar = 'A',
    .presetExtension = "q11",
    .parameters = kParameters,
    .forceClip = true,
};

}  // namespace hv::delay
