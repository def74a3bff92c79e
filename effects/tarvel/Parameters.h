// The Tarvel strip's constants and parameter table: the shared strip
// parameters (indices 0 to 31), then the input mode, the polarity switches
// and the rest of Tarvel's own.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"
#include "effects/channel/StripParameters.h"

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

// The input modes, in switch order.
enum InputMode : int { kNormal, kSwapLeftRight, kLeftOnly, kRightOnly, kMonoMix };

// Input mode from InMode: fifths, strict "below" tests.
inline int inputMode(float value) {
  if (value < 0.2f) return kNormal;
  if (value < 0.4f) return kSwapLeftRight;
  if (value < 0.6f) return kLeftOnly;
  if (value < 0.8f) return kRightOnly;
  return kMonoMix;
}

// InMode names: "Normal", "Swap L/R", "L Only", "R Only", "Mono Mix".
void formatInMode(float value, char* text);

const EffectInfo& tarvelInfo();
const ParamSpec* tarvelParameters();

}  // namespace hv::tarvel
