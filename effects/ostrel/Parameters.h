// The Ostrel generator's identity, its own laws and texts, and its parameter
// table.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::ostrel {

enum Param : int { kBypass, kFreq, kLevel, kFunction, kNumParams };

enum Function : int32_t { kFunctionSine, kFunctionPink, kFunctionWhite };
inline constexpr const char* kFunctionNames[] = {"Sine", "Pink", "White"};

// Linear gain of the generated signal, 0 .. 1.
inline float generatorGain(float v) { return v * v; }

// "-inf" at exactly 0, else the gain in dB with two decimals.
inline void formatGeneratorLevel(float value, char* text) {
  if (value == 0.0f) {
    copyText(text, "-inf", 4);
    return;
  }
  writeNumber(text, "%.2f dB", std::log(generatorGain(value)) * 8.685889f);
}

// The default frequency 0.276 gives 440.07 Hz.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    param(L"Freq", "Freq", 0.276f, cubicHz20, formatCubicHz20),
    param(L"Level", "Level", 0.0f, generatorGain, formatGeneratorLevel),
    choice(L"Function", "Function", 0.0f, positionsBelow({0.3f, 0.6f}), kFunctionNames),
};

inline constexpr EffectInfo kEffect{
    .pluginName = "Ostrel",
    .effectName = "HV Ostrel",
    .idChar = 'E',
    .presetExtension = "q15",
    .parameters = kParameters,
    .watchTransport = true,
    .noiseSwitch = kFunction,
};

}  // namespace hv::ostrel
