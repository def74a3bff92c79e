// The Compressor's identity and parameter table.
#pragma once

#include <array>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/KeyedParameters.h"
#include "core/Laws.h"

namespace hv::compressor {

enum Param : int {
  kBypass,
  kExternal,
  kListen,
  kTrim,
  kLowCut,
  kInput,
  kThresh,
  kRatio,
  kAttack,
  kRelease,
  kMakeup,
  kMix,
  kLoMeter,
  kNumParams
};

// Meters: input left and right (the detector while Listen is on), the
// compressor's gain, output left and right; meter 5 is never fed.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterGain, kMeterOutLeft, kMeterOutRight };

// The keyed head (0 to 5), then the compressor's own rows.
inline constexpr auto kParameters = keyed::keyedTable(std::array{
    param(L"Thresh", "Thresh", 1.0f, thresholdDb, formatThreshold),
    param(L"Ratio", "Ratio", 0.0f, compressorSlope, formatRatio),
    param(L"Attack", "Attack", 0.0f, attackMs, formatAttackMs),
    param(L"Release", "Release", 0.0f, releaseMs, formatReleaseMs),
    param(L"Makeup", "Makeup", 0.0f, makeupGain, formatMakeupGain),
    param(L"Mix", "Mix", 1.0f, nullptr, formatPercent),
    onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
});
static_assert(kParameters.size() == kNumParams);

inline constexpr EffectInfo kEffect{
    .pluginName = "Compressor",
    .effectName = "HV Compressor",
    .idChar = '2',
    .presetExtension = "q03",
    .parameters = kParameters,
    .numInputs = 4,
    .meters = kLevelsAndReduction,
    .loMeter = kLoMeter,
};

}  // namespace hv::compressor
