// The Ulvane mono delay's identity, its own laws and texts, and its
// parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"
#include "dsp/NoteDelayText.h"

namespace hv::ulvane {

enum Param : int { kBypass, kSync, kTime, kFeedback, kCutHP, kCutLP, kWidth, kMix, kNumParams };

// The width smoother's target: -0.5 (line A left) .. 0.5 (line A right).
inline float placementTarget(float v) { return v - 0.5f; }

// The time reads Sync and the host's tempo (noteDelayMs): the chain runs it.
// The feedback is the value itself: 1 repeats for ever.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    dependentParam(L"Time", "Time", 0.0f, nullptr, textOnSwitch<formatNoteDelay>, kSync),
    param(L"Feedback", "Feedback", 0.0f, nullptr, formatPercent),
    param(L"CutHP", "Low Cut", 0.0f, cubicHz10, formatCubicHz10),
    param(L"CutLP", "High Cut", 1.0f, cubicHz10, formatCubicHz10),
    param(L"Width", "Width", 0.5f, placementTarget, formatBipolarPercent),
    param(L"Mix", "Mix", 0.5f, nullptr, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Ulvane",
    .effectName = "HV Ulvane",
    .idChar = 'B',
    .presetExtension = "q12",
    .parameters = kParameters,
    .forceClip = true,
};

}  // namespace hv::ulvane
