#include "effects/channel/SkinDesign.h"

namespace hv::channel {
namespace {

constexpr SkinSection kSections[] = {
    {.title = "GATE", .rect = {4, 4, 108, 420}, .accent = SkinAccent::Gate, .switchTag = 19},
    {.title = nullptr, .rect = {4, 424, 108, 572}, .accent = SkinAccent::Neutral},
    {.title = "COMPRESSOR", .rect = {112, 4, 220, 572}, .accent = SkinAccent::Compressor, .switchTag = 24},
    {.title = "EQUALISER", .rect = {224, 4, 476, 572}, .accent = SkinAccent::Equaliser1, .switchTag = 7},
    {.title = "HIGH PASS", .rect = {480, 4, 592, 124}, .accent = SkinAccent::Filter, .switchTag = 2},
    {.title = "LOW PASS", .rect = {596, 4, 700, 124}, .accent = SkinAccent::Filter, .switchTag = 4},
    {.title = "GAIN", .rect = {480, 128, 700, 258}, .accent = SkinAccent::Gain},
    {.title = nullptr, .rect = {480, 262, 592, 572}, .accent = SkinAccent::Neutral},
    {.title = "LIMITER", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Limiter, .switchTag = 32},
};

constexpr SkinLabel kLabels[] = {
    {20, "THRESHOLD"}, {21, "ATTACK"}, {22, "HOLD"}, {23, "RELEASE"},
    {39, "-80 dB", LabelPlace::Right},
    {6, "ORDER", LabelPlace::Above},
    {0, "BYPASS", LabelPlace::Right},
    {25, "THRESHOLD"}, {26, "RATIO"}, {27, "ATTACK"}, {28, "RELEASE"}, {29, "MAKEUP"}, {30, "MIX"},
    {17, "FREQ"}, {36, "Q"}, {18, "GAIN"},
    {14, "FREQ"}, {15, "Q"}, {16, "GAIN"},
    {11, "FREQ"}, {12, "Q"}, {13, "GAIN"},
    {8, "FREQ"}, {9, "Q"}, {10, "GAIN"},
    {3, "CUTOFF"}, {5, "CUTOFF"},
    {1, "INPUT"}, {31, "OUTPUT"},
    {33, "THRESHOLD"}, {34, "RELEASE"}, {35, "CEILING"},
};

constexpr const char* kOrderNames[] = {"G-C-E", "G-E-C", "E-G-C"};
constexpr const char* kBandShapeNames[] = {"SHELF", "BELL"};

constexpr SkinPositionNames kPositionNames[] = {
    {.tag = 6, .names = kOrderNames},
    {.tag = 38, .names = kBandShapeNames},
    {.tag = 37, .names = kBandShapeNames},
};

constexpr SkinText kTexts[] = {
    {"HF", {320, 36, 384, 72}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"HMF", {320, 168, 384, 204}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"LMF", {320, 300, 384, 336}, SkinTextRole::Emblem, SkinAccent::Equaliser2},
    {"LF", {320, 432, 384, 468}, SkinTextRole::Emblem, SkinAccent::Equaliser1},
    {"IN", {500, 278, 524, 290}, SkinTextRole::Caption},
    {"GR", {524, 278, 548, 290}, SkinTextRole::Caption},
    {"OUT", {548, 278, 572, 290}, SkinTextRole::Caption},
    {"C", {528, 498, 537, 508}, SkinTextRole::Legend},
    {"L", {535, 498, 544, 508}, SkinTextRole::Legend},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Channel",
    .family = SkinFamily::ChannelStrip,
    .nameRect = {480, 536, 592, 568},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = kPositionNames,
    .texts = kTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::channel
