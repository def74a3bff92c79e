// The Limiter's constants and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"

namespace hv::limiter {

enum Param : int { kBypass, kInput, kClip, kThresh, kRelease, kLoMeter, kNumParams };

// Meters: input left and right (after the input gain), the limiter's gain,
// output left and right (after the bypass fade).
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterGain, kMeterOutLeft, kMeterOutRight };

const EffectInfo& limiterInfo();
const ParamSpec* limiterParameters();

}  // namespace hv::limiter
