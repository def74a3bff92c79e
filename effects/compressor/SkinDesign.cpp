#include "effects/compressor/SkinDesign.h"

namespace hv::compressor {
namespace {

constexpr SkinSection kSections[] = {
    {.title = "INPUT", .rect = {4, 4, 100, 124}, .accent = SkinAccent::Gain},
    {.title = "COMPRESSOR", .rect = {104, 4, 276, 124}},
    {.title = "SIDE-CHAIN", .rect = {4, 128, 276, 236}, .accent = SkinAccent::Filter},
    {.title = "TIMING", .rect = {280, 4, 376, 236}},
    {.title = nullptr, .rect = {380, 4, 484, 236}, .accent = SkinAccent::Neutral},
    {.title = "OUTPUT", .rect = {488, 4, 600, 236}, .accent = SkinAccent::Gain},
    {.title = nullptr, .rect = {604, 4, 708, 236}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {5, "GAIN"},    {6, "THRESHOLD"},  {7, "RATIO"},   {8, "ATTACK"},
    {3, "TRIM"},    {4, "LOW CUT"},    {9, "RELEASE"}, {10, "MAKEUP"},
    {11, "MIX"},    {2, "LISTEN", LabelPlace::Right}, {1, "EXTERNAL", LabelPlace::Right},
    {0, "BYPASS", LabelPlace::Left},
};

constexpr SkinText kTexts[] = {
    {"IN", {396, 218, 416, 230}, SkinTextRole::Caption},
    {"GR", {422, 218, 442, 230}, SkinTextRole::Caption},
    {"OUT", {448, 218, 470, 230}, SkinTextRole::Caption},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Compressor",
    .family = SkinFamily::Dynamics,
    .nameRect = {608, 56, 704, 152},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = {},
    .texts = kTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::compressor
