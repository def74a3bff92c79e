// The editor columns both channel strips show at the same places: bypass and
// order switches, gate, compressor, equaliser, the two input filters and the
// gain knobs, with their captions, frames and legends on the background, and
// the meter column's frame and captions. Each strip's own column and meter
// block follow them in its layout table.
#pragma once

#include <array>

#include "editor/LayoutRows.h"
#include "editor/SkinDesign.h"
#include "editor/SkinRows.h"
#include "effects/strip/StripParameters.h"

namespace hv::strip {

// The shared skins, in load order, before a strip's own. The band gains'
// knobs light their arc from the top centre (0 dB), like the gain knobs.
inline constexpr std::array<const char*, 13> kStripSkins = {
    "Background", "Logo",     "KnobGate", "KnobComp",  "KnobEQ1",  "KnobEQ2",     "KnobEQ1Gain",
    "KnobEQ2Gain", "KnobFilter", "KnobGain", "Switch", "SwitchInv", "ThreeWay",
};

constexpr auto stripViews(const StripIndices& at) {
  using namespace rows;
  return std::array<ViewSpec, 36>{
      onOff(kBypass, "Switch", {24, 532, 48, 556}),
      verticalSwitch(kGCEOrder, "ThreeWay", {24, 440, 48, 512}, 3, 72),
      // Gate
      onOff(kGateOn, "Switch", {8, 8, 32, 32}),
      knob(kGTThresh, "KnobGate", {24, 32, 88, 96}),
      knob(kGTAtt, "KnobGate", {24, 120, 88, 184}),
      knob(kGTHold, "KnobGate", {24, 208, 88, 272}),
      knob(kGTRel, "KnobGate", {24, 296, 88, 360}),
      onOff(at.gtLoThr, "Switch", {12, 388, 36, 412}),
      // Compressor
      onOff(kCompOn, "Switch", {120, 8, 144, 32}),
      knob(kCPThresh, "KnobComp", {136, 32, 200, 96}),
      knob(kCPRatio, "KnobComp", {136, 120, 200, 184}),
      knob(kCPAtt, "KnobComp", {136, 208, 200, 272}),
      knob(kCPRel, "KnobComp", {136, 296, 200, 360}),
      knob(kCPMakeup, "KnobComp", {136, 384, 200, 448}),
      knob(kCPMix, "KnobComp", {136, 472, 200, 536}),
      // Equaliser, HF band at the top down to LF
      onOff(kEQOn, "Switch", {232, 8, 256, 32}),
      knob(kHFFreq, "KnobEQ2", {248, 32, 312, 96}),
      knob(at.hfq, "KnobEQ2", {320, 76, 384, 140}),
      knob(kHFGain, "KnobEQ2Gain", {392, 32, 456, 96}),
      onOff(at.hfPkOn, "SwitchInv", {400, 120, 424, 144}),
      knob(kHMFFreq, "KnobEQ1", {248, 164, 312, 228}),
      knob(kHMFQ, "KnobEQ1", {320, 208, 384, 272}),
      knob(kHMFGain, "KnobEQ1Gain", {392, 164, 456, 228}),
      knob(kLMFFreq, "KnobEQ2", {248, 296, 312, 360}),
      knob(kLMFQ, "KnobEQ2", {320, 340, 384, 404}),
      knob(kLMFGain, "KnobEQ2Gain", {392, 296, 456, 360}),
      knob(kLFFreq, "KnobEQ1", {248, 428, 312, 492}),
      knob(kLFQ, "KnobEQ1", {320, 472, 384, 536}),
      knob(kLFGain, "KnobEQ1Gain", {392, 428, 456, 492}),
      onOff(at.lfPkOn, "SwitchInv", {400, 516, 424, 540}),
      // Filters, input and output
      onOff(kHPFOn, "Switch", {488, 8, 512, 32}),
      knob(kHPFCut, "KnobFilter", {504, 32, 568, 96}),
      onOff(kLPFOn, "Switch", {600, 8, 624, 32}),
      knob(kLPFCut, "KnobFilter", {616, 32, 680, 96}),
      knob(kInput, "KnobGain", {504, 164, 568, 228}),
      knob(kOutput, "KnobGain", {616, 164, 680, 228}),
  };
}

// Background: the frames of the shared columns and of the meter column.
inline constexpr std::array<SkinSection, 8> kStripSections = {{
    {.title = "GATE", .rect = {4, 4, 108, 420}, .accent = SkinAccent::Gate, .switchTag = kGateOn},
    {.title = nullptr, .rect = {4, 424, 108, 572}, .accent = SkinAccent::Neutral},
    {.title = "COMPRESSOR", .rect = {112, 4, 220, 572}, .accent = SkinAccent::Compressor, .switchTag = kCompOn},
    {.title = "EQUALISER", .rect = {224, 4, 476, 572}, .accent = SkinAccent::Equaliser1, .switchTag = kEQOn},
    {.title = "HIGH PASS", .rect = {480, 4, 592, 124}, .accent = SkinAccent::Filter, .switchTag = kHPFOn},
    {.title = "LOW PASS", .rect = {596, 4, 700, 124}, .accent = SkinAccent::Filter, .switchTag = kLPFOn},
    {.title = "GAIN", .rect = {480, 128, 700, 258}, .accent = SkinAccent::Gain},
    {.title = nullptr, .rect = {480, 262, 592, 572}, .accent = SkinAccent::Neutral},
}};

constexpr std::array<SkinLabel, 29> stripLabels(const StripIndices& at) {
  return {{
      {kGTThresh, "THRESHOLD"}, {kGTAtt, "ATTACK"}, {kGTHold, "HOLD"}, {kGTRel, "RELEASE"},
      {at.gtLoThr, "-80 dB", LabelPlace::Right},
      {kGCEOrder, "ORDER", LabelPlace::Above},
      {kBypass, "BYPASS", LabelPlace::Right},
      {kCPThresh, "THRESHOLD"}, {kCPRatio, "RATIO"}, {kCPAtt, "ATTACK"}, {kCPRel, "RELEASE"},
      {kCPMakeup, "MAKEUP"}, {kCPMix, "MIX"},
      {kHFFreq, "FREQ"}, {at.hfq, "Q"}, {kHFGain, "GAIN"},
      {kHMFFreq, "FREQ"}, {kHMFQ, "Q"}, {kHMFGain, "GAIN"},
      {kLMFFreq, "FREQ"}, {kLMFQ, "Q"}, {kLMFGain, "GAIN"},
      {kLFFreq, "FREQ"}, {kLFQ, "Q"}, {kLFGain, "GAIN"},
      {kHPFCut, "CUTOFF"}, {kLPFCut, "CUTOFF"},
      {kInput, "INPUT"}, {kOutput, "OUTPUT"},
  }};
}

inline constexpr const char* kBandShapeNames[] = {"SHELF", "BELL"};

constexpr std::array<SkinPositionNames, 3> stripPositionNames(const StripIndices& at) {
  return {{
      {.tag = kGCEOrder, .names = kOrderNames},
      {.tag = at.hfPkOn, .names = kBandShapeNames},
      {.tag = at.lfPkOn, .names = kBandShapeNames},
  }};
}

// The band names in the equaliser and the captions over the meters.
inline constexpr std::array<SkinText, 7> kStripTexts = {{
    {"HF", {320, 36, 384, 72}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"HMF", {320, 168, 384, 204}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"LMF", {320, 300, 384, 336}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"LF", {320, 432, 384, 468}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"IN", {500, 278, 524, 290}, SkinTextRole::MeterCaption},
    {"GR", {524, 278, 548, 290}, SkinTextRole::MeterCaption},
    {"OUT", {548, 278, 572, 290}, SkinTextRole::MeterCaption},
}};

// A strip's design: the shared rows, then its own column's (right of the
// meters) and its own captions, position names and texts; the name over the
// logo menu.
template <std::size_t Labels, std::size_t PositionNames, std::size_t Texts>
constexpr auto stripDesign(const StripIndices& at, const SkinSection& ownColumn,
                           const std::array<SkinLabel, Labels>& ownLabels,
                           const std::array<SkinPositionNames, PositionNames>& ownPositionNames,
                           const std::array<SkinText, Texts>& ownTexts) {
  return rows::DesignTables<kStripSections.size() + 1, 29 + Labels, 3 + PositionNames, kStripTexts.size() + Texts>{
      .family = SkinFamily::ChannelStrip,
      .nameRect = {480, 536, 592, 568},
      .sections = rows::joinRows(kStripSections, std::array<SkinSection, 1>{ownColumn}),
      .labels = rows::joinRows(stripLabels(at), ownLabels),
      .positionNames = rows::joinRows(stripPositionNames(at), ownPositionNames),
      .texts = rows::joinRows(kStripTexts, ownTexts)};
}

}  // namespace hv::strip
