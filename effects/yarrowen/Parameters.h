// Yarrowen's identity, its own resonance law and its parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::yarrowen {

enum Param : int { kBypass, kHPFCut, kHPFRes, kLPFCut, kLPFRes, kNumParams };

// A section's damping 1/Q: sqrt 2 (Butterworth) at 0 down to 0.05 sqrt 2
// (Q about 14.1) at 1, never 0.
inline float resonanceDamping(float v) { return 1.4142135f - (v * 0.95f) * 1.4142135f; }

// Host names equal the keys. The cut-offs run 10 .. 20000 Hz: the high-pass
// starts at 10 Hz, the low-pass at 20 kHz.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"HPFCut", "HPFCut", 0.0f, cubicHz10, formatCubicHz10),
    param(L"HPFRes", "HPFRes", 0.0f, resonanceDamping, formatPercent),
    param(L"LPFCut", "LPFCut", 1.0f, cubicHz10, formatCubicHz10),
    param(L"LPFRes", "LPFRes", 0.0f, resonanceDamping, formatPercent),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Yarrowen",
    .effectName = "HV Yarrowen",
    .idChar = 'J',
    .presetExtension = "q20",
    .parameters = kParameters,
};

}  // namespace hv::yarrowen
