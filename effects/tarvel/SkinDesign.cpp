#include "effects/tarvel/SkinDesign.h"

#include "effects/channel/StripLayout.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {
namespace {

using rows::joinRows;

constexpr auto kSections = joinRows(
    kStripSections,
    std::array<SkinSection, 1>{{
        {.title = "POLARITY", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Gain},
    }});

constexpr auto kLabels = joinRows(
    stripLabels(kStripIndices),
    std::array<SkinLabel, 3>{{{kInvertL, "INVERT L", LabelPlace::Right},
                              {kInvertR, "INVERT R", LabelPlace::Right},
                              {kInMode, "MODE", LabelPlace::Above}}});

constexpr const char* kModeNames[] = {"NORMAL", "SWAP L/R", "L ONLY", "R ONLY", "MONO"};

constexpr auto kPositionNames = joinRows(
    stripPositionNames(kStripIndices), std::array<SkinPositionNames, 1>{{{.tag = kInMode, .names = kModeNames}}});

constexpr auto kTexts = joinRows(kStripTexts, std::array<SkinText, 1>{{
    {"C", {531, 498, 541, 508}, SkinTextRole::Legend},
}});

constexpr SkinDesign kDesign = {
    .effectName = "HV Tarvel",
    .family = SkinFamily::ChannelStrip,
    .nameRect = {480, 536, 592, 568},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = kPositionNames,
    .texts = kTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::tarvel
