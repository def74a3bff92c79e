// The Tarvel strip's identity and parameter table: the shared strip rows
// (indices 0 to 31), then the input mode and the polarity switches, then the
// shared tail.
#pragma once

#include "core/EffectInfo.h"
#include "effects/strip/StripParameters.h"

namespace hv::tarvel {

using namespace strip;

static_assert(kNumStripParams == 32);

inline constexpr int kInMode = 32;
inline constexpr int kInvertL = 33;
inline constexpr int kInvertR = 34;
inline constexpr int kHFQ = 35;
inline constexpr int kLFPkOn = 36;
inline constexpr int kHFPkOn = 37;
inline constexpr int kGTLoThr = 38;
inline constexpr int kLoMeter = 39;
inline constexpr int kNumParams = 40;

inline constexpr StripIndices kStripIndices = {
    .hfq = kHFQ, .lfPkOn = kLFPkOn, .hfPkOn = kHFPkOn, .gtLoThr = kGTLoThr};

// The input modes, in switch order: fifths, strict "below" tests.
enum InputMode : int { kNormal, kSwapLeftRight, kLeftOnly, kRightOnly, kMonoMix };
inline constexpr const char* kInModeNames[] = {"Normal", "Swap L/R", "L Only", "R Only", "Mono Mix"};

// Host names equal the keys but for the polarity switches.
inline constexpr auto kParameters = stripTable<kNumParams - kNumStripParams - kNumStripTailParams>({{
    choice(L"InMode", "InMode", 0.0f, positionsBelow({0.2f, 0.4f, 0.6f, 0.8f}), kInModeNames),
    onOffSwitch(L"InvertL", "Invert L", 0.0f),
    onOffSwitch(L"InvertR", "Invert R", 0.0f),
}});

// Meter 3 is not fed: it rests and reads 0.
inline constexpr EffectInfo kEffect{
    .pluginName = "Tarvel",
    .effectName = "HV Tarvel",
    .idChar = 'O',
    .presetExtension = "q25",
    .parameters = kParameters,
    .meters = kStripMeters<MeterKind::Unshown>,
    .loMeter = kLoMeter,
};
static_assert(kEffect.numParams() == kNumParams);
static_assert(indicesNameTheTail(kParameters, kStripIndices));

}  // namespace hv::tarvel
