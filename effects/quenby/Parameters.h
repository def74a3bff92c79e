// The Quenby de-esser's identity, its own laws and texts, and its parameter
// table.
#pragma once

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"

namespace hv::quenby {

// Parameter indices; their order is the order of kParameters, and kNumParams sizes it.
enum Param : int {
  kBypass,
  kListen,
  kInput,
  kFreqLo,
  kFreqHi,
  kThresh,
  kAmount,
  kAttack,
  kRelease,
  // A switch, also handed to the effect record as its loMeter.
  kLoMeter,
  kNumParams
};

// Meters: input left and right, mid-band gain, output left and right.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterGain, kMeterOutLeft, kMeterOutRight };

// (1 - v) * -80 dB, 0 within a thousandth of a decibel of it.
inline float bandThresholdDb(float v) {
  // Example: v = 1 gives 0 dB, v = 0.5 gives -40 dB, v = 0 gives -80 dB.
  const float db = (1.0f - v) * -80.0f;
  // At v = 1 the product is -0.0, and rounding near 1 leaves tiny negatives; both become 0, so the
  // text never reads "-0.0 dB".
  return db > -0.001f ? 0.0f : db;
}
// Squared law: v = 0 gives 1 ms, v = 0.5 gives 25.75 ms, v = 1 gives 100 ms.
inline float bandAttackMs(float v) { return v * v * 99.0f + 1.0f; }
// v = 0 gives 50 ms, v = 0.5 gives 100 ms, v = 1 gives 250 ms.
inline float bandReleaseMs(float v) { return v * v * 200.0f + 50.0f; }
// Cubic law over 1000..10000 Hz, so the low end of the knob gets the finer steps.
inline float lowEdgeHz(float v) { return v * v * v * 9000.0f + 1000.0f; }
// Cubic law over 1500..15000 Hz; 0.8570939 cubes to about 17/27, giving 10000 Hz.
inline float highEdgeHz(float v) { return v * v * v * 13500.0f + 1500.0f; }

// Each formatter runs the stored value through the same law the table hands to the audio path,
// then prints it.
inline void formatBandThreshold(float value, char* text) { writeNumber(text, "%.1f dB", bandThresholdDb(value)); }
inline void formatBandAttackMs(float value, char* text) { writeMs(text, bandAttackMs(value)); }
inline void formatBandReleaseMs(float value, char* text) { writeMs(text, bandReleaseMs(value)); }
inline void formatLowEdgeHz(float value, char* text) { writeHz(text, lowEdgeHz(value)); }
inline void formatHighEdgeHz(float value, char* text) { writeHz(text, highEdgeHz(value)); }

// Host names equal the keys.
inline constexpr ParamSpec kParameters[kNumParams] = {
    bypassSwitch(),
    onOffSwitch(L"Listen", "Listen", 0.0f),
    param(L"Input", "Input", 0.5f, decadeGain, formatGain),
    param(L"FreqLo", "FreqLo", 0.48074985f, lowEdgeHz, formatLowEdgeHz),
    param(L"FreqHi", "FreqHi", 0.8570939f, highEdgeHz, formatHighEdgeHz),
    param(L"Thresh", "Thresh", 1.0f, bandThresholdDb, formatBandThreshold),
    param(L"Amount", "Amount", 0.5f, compressorSlope, formatPercent),
    param(L"Attack", "Attack", 0.0f, bandAttackMs, formatBandAttackMs),
    param(L"Release", "Release", 0.0f, bandReleaseMs, formatBandReleaseMs),
    onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
};

// The parameter count comes from kParameters, whose size is kNumParams.
inline constexpr EffectInfo kEffect{
    .pluginName = "Quenby",
    .effectName = "HV Quenby",
    .idChar = 'M',
    .presetExtension = "q23",
    .parameters = kParameters,
    .meters = kLevelsAndReduction,
    .loMeter = kLoMeter,
};

}  // namespace hv::quenby
