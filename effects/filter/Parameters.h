// The Filter's identity, its own slope text and its parameter table.
#pragma once

#include "base/TextFormat.h"
#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::filter {

enum Param : int { kBypass, kMode, kSlope, kCut, kNumParams };

// Both switches read quarters: four positions.
inline constexpr SwitchReading kQuarters = positionsBelow({0.25f, 0.5f, 0.75f});

inline constexpr const char* kModeNames[] = {"Lowpass", "Highpass", "Bandpass", "Notch"};

// Position n runs n + 1 sections: 12 * (n + 1) dB per octave.
inline int slopeSections(int position) { return position + 1; }

inline void formatFilterSlope(float value, char* text) {
  formatText(text, kFormatterCapacity, "%d dB/oct", 12 * slopeSections(kQuarters.position(value, value)));
}

// Host names equal the keys. The cut-off runs 10 .. 20000 Hz; the default
// 0.5 is 2508.75 Hz.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    choice(L"Mode", "Mode", 0.0f, kQuarters, kModeNames),
    {.key = L"Slope", .name = "Slope", .defaultValue = 0.0f, .text = formatFilterSlope, .reading = kQuarters},
    param(L"Cut", "Cut", 0.5f, cubicHz10, formatCubicHz10),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Filter",
    .effectName = "HV Filter",
    .idChar = 'D',
    .presetExtension = "q14",
    .parameters = kParameters,
};

}  // namespace hv::filter
