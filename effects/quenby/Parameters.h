// The Quenby de-esser's constants and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"

namespace hv::quenby {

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
  kLoMeter,
  kNumParams
};

// Meters: input left and right, mid-band gain, output left and right.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterGain, kMeterOutLeft, kMeterOutRight };

const EffectInfo& quenbyInfo();
const ParamSpec* quenbyParameters();

}  // namespace hv::quenby
