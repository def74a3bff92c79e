// The Channel strip's constants and parameter table.
#pragma once

#include "core/EffectInfo.h"
#include "core/ParamTable.h"

namespace hv::channel {

enum Param : int {
  kBypass,
  kInput,
  kHPFOn,
  kHPFCut,
  kLPFOn,
  kLPFCut,
  kGCEOrder,
  kEQOn,
  kLFFreq,
  kLFQ,
  kLFGain,
  kLMFFreq,
  kLMFQ,
  kLMFGain,
  kHMFFreq,
  kHMFQ,
  kHMFGain,
  kHFFreq,
  kHFGain,
  kGateOn,
  kGTThresh,
  kGTAtt,
  kGTHold,
  kGTRel,
  kCompOn,
  kCPThresh,
  kCPRatio,
  kCPAtt,
  kCPRel,
  kCPMakeup,
  kCPMix,
  kOutput,
  kLimitOn,
  kLMThresh,
  kLMRel,
  kLMClip,
  kHFQ,
  kLFPkOn,
  kHFPkOn,
  kGTLoThr,
  kLoMeter,
  kNumParams
};

// Meters: input left and right, compressor gain, limiter gain, output left and right.
enum Meter : int { kMeterInLeft, kMeterInRight, kMeterComp, kMeterLimiter, kMeterOutLeft, kMeterOutRight };

const EffectInfo& channelInfo();
const ParamSpec* channelParameters();

// GCEOrder names: "G-C-E", "G-E-C", "E-G-C". Shared with Tarvel.
void formatOrder(float value, char* text);

// Section order from GCEOrder: 0 gate, compressor, equaliser; 1 gate,
// equaliser, compressor; 2 equaliser, gate, compressor.
inline int sectionOrder(float value) { return value < 0.33f ? 0 : (value < 0.66f ? 1 : 2); }

}  // namespace hv::channel
