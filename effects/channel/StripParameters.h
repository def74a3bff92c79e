// The parameters that Channel and Tarvel have in common: indices 0 to 31
// with their keys, defaults and host texts, the section order switch, and the
// few indices that each strip places on its own.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "core/ParamTable.h"
#include "editor/Formatters.h"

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

// GCEOrder names: "G-C-E", "G-E-C", "E-G-C".
void formatOrder(float value, char* text);

// Section order from GCEOrder: 0 gate, compressor, equaliser; 1 gate,
// equaliser, compressor; 2 equaliser, gate, compressor.
inline int sectionOrder(float value) { return value < 0.33f ? 0 : (value < 0.66f ? 1 : 2); }

// Host names equal the keys. GTThresh's text depends on GTLoThr: the plug-in
// writes it itself.
inline constexpr ParamSpec kStripParams[kNumStripParams] = {
    {L"Bypass", "Bypass", 0.0f, formatSwitchValue},
    {L"Input", "Input", 0.5f, formatGain},
    {L"HPFOn", "HPFOn", 0.0f, formatSwitchValue},
    {L"HPFCut", "HPFCut", 0.0f, formatHighPassHz},
    {L"LPFOn", "LPFOn", 0.0f, formatSwitchValue},
    {L"LPFCut", "LPFCut", 1.0f, formatLowPassHz},
    {L"GCEOrder", "GCEOrder", 0.0f, formatOrder},
    {L"EQOn", "EQOn", 0.0f, formatSwitchValue},
    {L"LFFreq", "LFFreq", 0.5f, formatLowFreqHz},
    {L"LFQ", "LFQ", 0.0f, formatPercent},
    {L"LFGain", "LFGain", 0.5f, formatEqGain},
    {L"LMFFreq", "LMFFreq", 0.5f, formatLowMidFreqHz},
    {L"LMFQ", "LMFQ", 0.0f, formatPercent},
    {L"LMFGain", "LMFGain", 0.5f, formatEqGain},
    {L"HMFFreq", "HMFFreq", 0.5f, formatHighMidFreqHz},
    {L"HMFQ", "HMFQ", 0.0f, formatPercent},
    {L"HMFGain", "HMFGain", 0.5f, formatEqGain},
    {L"HFFreq", "HFFreq", 0.5f, formatHighFreqHz},
    {L"HFGain", "HFGain", 0.5f, formatEqGain},
    {L"GateOn", "GateOn", 0.0f, formatSwitchValue},
    {L"GTThresh", "GTThresh", 0.0f, nullptr},
    {L"GTAtt", "GTAtt", 0.0f, formatAttackMs},
    {L"GTHold", "GTHold", 0.0f, formatHoldMs},
    {L"GTRel", "GTRel", 0.0f, formatReleaseMs},
    {L"CompOn", "CompOn", 0.0f, formatSwitchValue},
    {L"CPThresh", "CPThresh", 1.0f, formatThreshold},
    {L"CPRatio", "CPRatio", 0.0f, formatRatio},
    {L"CPAtt", "CPAtt", 0.0f, formatAttackMs},
    {L"CPRel", "CPRel", 0.0f, formatReleaseMs},
    {L"CPMakeup", "CPMakeup", 0.0f, formatMakeupGain},
    {L"CPMix", "CPMix", 1.0f, formatPercent},
    {L"Output", "Output", 0.5f, formatGain},
};

// The last rows of both strips: the equaliser's HF Q and band shapes, the
// gate range and the meter range, after each strip's own controls.
inline constexpr ParamSpec kStripTailParams[] = {
    {L"HFQ", "HFQ", 0.0f, formatPercent},
    {L"LFPkOn", "LFPkOn", 1.0f, formatSwitchValue},
    {L"HFPkOn", "HFPkOn", 1.0f, formatSwitchValue},
    {L"GTLoThr", "GTLoThr", 0.0f, formatSwitchValue},
    {L"LoMeter", "LoMeter", 0.0f, formatSwitchValue},
};
inline constexpr std::size_t kNumStripTailParams = std::size(kStripTailParams);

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
  return table;
}

}  // namespace hv::strip
