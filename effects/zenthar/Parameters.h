// Zenthar's identity, its own law and position names, and its parameter
// table. The rate's law needs the host's tempo as well as Sync: the chain
// runs it itself.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"

namespace hv::zenthar {

enum Param : int { kBypass, kSync, kShape, kRate, kDepth, kCut, kRes, kType, kNumParams };

// Signed sweep depth d, -1 .. +1.
inline float depth(float v) { return (v - 0.5f) * 2.0f; }

// The five filter types by position: the ladder, then the state-variable
// filter's low-pass, high-pass, band-pass and notch.
inline constexpr const char* kTypeNames[] = {"LP24", "LP12", "HP", "BP", "Notch"};

// Host names equal the keys. Cut is the knob's 0..1 before the sweep and the
// cubic law; Res reaches the filters as it is.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Sync", "Sync", 0.0f),
    choice(L"Shape", "Shape", 0.0f, positionsBelow({0.3f, 0.6f}), kLfoShapeNames),
    dependentParam(L"Rate", "Rate", 0.0f, nullptr, textOnSwitch<formatLfoRate>, kSync),
    param(L"Depth", "Depth", 0.5f, depth, formatBipolarPercent),
    param(L"Cut", "Cut", 1.0f, nullptr, formatCubicHz20),
    param(L"Res", "Res", 0.0f, nullptr, formatPercent),
    choice(L"Type", "Type", 0.0f, positionsBelow({0.2f, 0.4f, 0.6f, 0.8f}), kTypeNames),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Zenthar",
    .effectName = "HV Zenthar",
    .idChar = 'N',
    .presetExtension = "q24",
    .parameters = kParameters,
    .watchTransport = true,
    .forceClip = true,
};

}  // namespace hv::zenthar
