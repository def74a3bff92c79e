// The parameters that Channel and Tarvel have in common: indices 0 to 31
// with their rows, the section order switch, the shared tail of both tables,
// the few indices that each strip places on its own, and their meters.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "core/EffectInfo.h"
#include "core/Formatters.h"
#include "core/Laws.h"
#include "core/Parameters.h"

namespace hv::strip {

// Plain int indices, so that a strip's own indices mix with these in one list.
inline constexpr int kBypass = 0;
inline constexpr int kInput = 1;
inline constexpr int kHPFOn = 2;
inline constexpr int kHPFCut = 3;
inline constexpr int kLPFOn = 4;
inline constexpr int kLPFCut = 5;
inline constexpr int kGCEOrder = 6;
inline constexpr int kEQOn = 7;
inline constexpr int kLFFreq = 8;
inline constexpr int kLFQ = 9;
inline constexpr int kLFGain = 10;
inline constexpr int kLMFFreq = 11;
inline constexpr int kLMFQ = 12;
inline constexpr int kLMFGain = 13;
inline constexpr int kHMFFreq = 14;
inline constexpr int kHMFQ = 15;
inline constexpr int kHMFGain = 16;
inline constexpr int kHFFreq = 17;
inline constexpr int kHFGain = 18;
inline constexpr int kGateOn = 19;
inline constexpr int kGTThresh = 20;
inline constexpr int kGTAtt = 21;
inline constexpr int kGTHold = 22;
inline constexpr int kGTRel = 23;
inline constexpr int kCompOn = 24;
inline constexpr int kCPThresh = 25;
inline constexpr int kCPRatio = 26;
inline constexpr int kCPAtt = 27;
inline constexpr int kCPRel = 28;
inline constexpr int kCPMakeup = 29;
inline constexpr int kCPMix = 30;
inline constexpr int kOutput = 31;
inline constexpr int kNumStripParams = 32;

// Meters both strips feed at the same places; Channel's limiter takes 3.
inline constexpr int kMeterInLeft = 0, kMeterInRight = 1, kMeterComp = 2, kMeterOutLeft = 4, kMeterOutRight = 5;

// The shared sections' parameters that sit at different indices in each strip.
struct StripIndices {
  int hfq;      // HF band Q or shelf shape
  int lfPkOn;   // LF band bell (else low shelf)
  int hfPkOn;   // HF band bell (else high shelf)
  int gtLoThr;  // gate threshold range 80 dB
};

// GCEOrder: 0 gate, compressor, equaliser; 1 gate, equaliser, compressor;
// 2 equaliser, gate, compressor.
inline constexpr const char* kOrderNames[] = {"G-C-E", "G-E-C", "E-G-C"};
inline constexpr SwitchReading kOrderReading = positionsBelow({0.33f, 0.66f});

// Host names equal the keys. GTThresh's text reads the strip's own GTLoThr
// (stripTable sets the index).
inline constexpr ParamSpec kStripParams[kNumStripParams] = {
    bypassSwitch(),
    param(L"Input", "Input", 0.5f, decadeGain, formatGain),
    onOffSwitch(L"HPFOn", "HPFOn", 0.0f),
    param(L"HPFCut", "HPFCut", 0.0f, highPassHz, formatHighPassHz),
    onOffSwitch(L"LPFOn", "LPFOn", 0.0f),
    param(L"LPFCut", "LPFCut", 1.0f, lowPassHz, formatLowPassHz),
    choice(L"GCEOrder", "GCEOrder", 0.0f, kOrderReading, kOrderNames),
    onOffSwitch(L"EQOn", "EQOn", 0.0f),
    param(L"LFFreq", "LFFreq", 0.5f, lowFreqHz, formatLowFreqHz),
    param(L"LFQ", "LFQ", 0.0f, nullptr, formatPercent),
    param(L"LFGain", "LFGain", 0.5f, nullptr, formatEqGain),
    param(L"LMFFreq", "LMFFreq", 0.5f, lowMidFreqHz, formatLowMidFreqHz),
    param(L"LMFQ", "LMFQ", 0.0f, nullptr, formatPercent),
    param(L"LMFGain", "LMFGain", 0.5f, nullptr, formatEqGain),
    param(L"HMFFreq", "HMFFreq", 0.5f, highMidFreqHz, formatHighMidFreqHz),
    param(L"HMFQ", "HMFQ", 0.0f, nullptr, formatPercent),
    param(L"HMFGain", "HMFGain", 0.5f, nullptr, formatEqGain),
    param(L"HFFreq", "HFFreq", 0.5f, highFreqHz, formatHighFreqHz),
    param(L"HFGain", "HFGain", 0.5f, nullptr, formatEqGain),
    onOffSwitch(L"GateOn", "GateOn", 0.0f),
    dependentParam(L"GTThresh", "GTThresh", 0.0f, nullptr, textOnSwitch<formatGateThresholdRange>, -1),
    param(L"GTAtt", "GTAtt", 0.0f, attackMs, formatAttackMs),
    param(L"GTHold", "GTHold", 0.0f, holdMs, formatHoldMs),
    param(L"GTRel", "GTRel", 0.0f, releaseMs, formatReleaseMs),
    onOffSwitch(L"CompOn", "CompOn", 0.0f),
    param(L"CPThresh", "CPThresh", 1.0f, thresholdDb, formatThreshold),
    param(L"CPRatio", "CPRatio", 0.0f, compressorSlope, formatRatio),
    param(L"CPAtt", "CPAtt", 0.0f, attackMs, formatAttackMs),
    param(L"CPRel", "CPRel", 0.0f, releaseMs, formatReleaseMs),
    param(L"CPMakeup", "CPMakeup", 0.0f, makeupGain, formatMakeupGain),
    param(L"CPMix", "CPMix", 1.0f, nullptr, formatPercent),
    param(L"Output", "Output", 0.5f, decadeGain, formatGain),
};

// The last rows of both strips: the equaliser's HF Q and band shapes, the
// gate range and the meter range, after each strip's own controls.
inline constexpr ParamSpec kStripTailParams[] = {
    param(L"HFQ", "HFQ", 0.0f, nullptr, formatPercent),
    onOffSwitch(L"LFPkOn", "LFPkOn", 1.0f),
    onOffSwitch(L"HFPkOn", "HFPkOn", 1.0f),
    onOffSwitch(L"GTLoThr", "GTLoThr", 0.0f),
    onOffSwitch(L"LoMeter", "LoMeter", 0.0f),
};
inline constexpr std::size_t kNumStripTailParams = std::size(kStripTailParams);
// Their places in the tail.
inline constexpr int kTailHFQ = 0, kTailLFPkOn = 1, kTailHFPkOn = 2, kTailGTLoThr = 3;

// A strip's whole table: the shared rows, its own from index 32 on, then the
// shared tail.
template <std::size_t OwnRows>
constexpr std::array<ParamSpec, kNumStripParams + OwnRows + kNumStripTailParams> stripTable(
    const std::array<ParamSpec, OwnRows>& own) {
  std::array<ParamSpec, kNumStripParams + OwnRows + kNumStripTailParams> table{};
  std::size_t next = 0;
  for (const ParamSpec& row : kStripParams) table[next++] = row;
  for (const ParamSpec& row : own) table[next++] = row;
  for (const ParamSpec& row : kStripTailParams) table[next++] = row;
  table[kGTThresh].dependsOn = {static_cast<int>(table.size()) - 2, -1};  // GTLoThr
  return table;
}

// True when the strip's own indices name the tail's rows in its table: the
// audio code reads those rows by the tail's readings.
template <typename Table>
constexpr bool indicesNameTheTail(const Table& table, const StripIndices& indices) {
  const auto same = [](const ParamSpec& a, const ParamSpec& b) {
    return a.key == b.key && a.defaultValue == b.defaultValue && a.reading.rule == b.reading.rule;
  };
  return same(table[indices.hfq], kStripTailParams[kTailHFQ]) &&
         same(table[indices.lfPkOn], kStripTailParams[kTailLFPkOn]) &&
         same(table[indices.hfPkOn], kStripTailParams[kTailHFPkOn]) &&
         same(table[indices.gtLoThr], kStripTailParams[kTailGTLoThr]);
}

// Meters of both strips: input left and right, compressor reduction, meter 3
// (Channel's limiter reduction), output left and right.
template <MeterKind Meter3>
inline constexpr MeterKind kStripMeters[] = {MeterKind::Level,     MeterKind::Level, MeterKind::Reduction,
                                             Meter3,               MeterKind::Level, MeterKind::Level};

}  // namespace hv::strip
