// The Channel strip's identity and parameter table: the shared strip rows
// (indices 0 to 31), then the limiter's, then the shared tail.
#pragma once

#include "core/EffectInfo.h"
#include "effects/strip/StripParameters.h"

namespace hv::channel {

using namespace strip;

static_assert(kNumStripParams == 32);

inline constexpr int kLimitOn = 32;
inline constexpr int kLMThresh = 33;
inline constexpr int kLMRel = 34;
inline constexpr int kLMClip = 35;
inline constexpr int kHFQ = 36;
inline constexpr int kLFPkOn = 37;
inline constexpr int kHFPkOn = 38;
inline constexpr int kGTLoThr = 39;
inline constexpr int kLoMeter = 40;
inline constexpr int kNumParams = 41;

inline constexpr StripIndices kStripIndices = {
    .hfq = kHFQ, .lfPkOn = kLFPkOn, .hfPkOn = kHFPkOn, .gtLoThr = kGTLoThr};

// Meters: input left and right, compressor gain, limiter gain, output left
// and right; all but the limiter's fed by the shared strip.
inline constexpr int kMeterLimiter = 3;

inline constexpr auto kParameters = stripTable<kNumParams - kNumStripParams - kNumStripTailParams>({{
    onOffSwitch(L"LimitOn", "LimitOn", 0.0f),
    param(L"LMThresh", "LMThresh", 1.0f, thresholdDb, formatThreshold),
    param(L"LMRel", "LMRel", 0.0f, releaseMs, formatReleaseMs),
    param(L"LMClip", "LMClip", 0.5f, ceilingDb, formatCeiling),
}});

inline constexpr EffectInfo kEffect{
    .pluginName = "Channel",
    .effectName = "HV Channel",
    .idChar = '0',
    .presetExtension = "q01",
    .parameters = kParameters,
    .meters = kStripMeters<MeterKind::Reduction>,
    .loMeter = kLoMeter,
};
static_assert(kEffect.numParams() == kNumParams);
static_assert(indicesNameTheTail(kParameters, kStripIndices));

}  // namespace hv::channel
