// The Channel strip's constants and parameter table: the shared strip
// parameters (indices 0 to 31), then the limiter's and Channel's own.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"
#include "effects/channel/StripParameters.h"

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

const EffectInfo& channelInfo();
const ParamSpec* channelParameters();

}  // namespace hv::channel
