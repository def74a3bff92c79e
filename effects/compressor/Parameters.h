// The Compressor's constants and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"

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

const EffectInfo& compressorInfo();
const ParamSpec* compressorParameters();

}  // namespace hv::compressor
