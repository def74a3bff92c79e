#include "effects/channel/SkinDesign.h"

#include "effects/channel/Parameters.h"
#include "effects/channel/StripLayout.h"

namespace hv::channel {
namespace {

constexpr auto kSections = rows::joinRows(
    kStripSections,
    std::array<SkinSection, 1>{{
        {.title = "LIMITER", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Limiter, .switchTag = kLimitOn},
    }});

constexpr auto kLabels = rows::joinRows(
    stripLabels(kStripIndices),
    std::array<SkinLabel, 3>{{{kLMThresh, "THRESHOLD"}, {kLMRel, "RELEASE"}, {kLMClip, "CEILING"}}});

constexpr auto kPositionNames = stripPositionNames(kStripIndices);

constexpr auto kTexts = rows::joinRows(kStripTexts, std::array<SkinText, 2>{{
    {"C", {528, 498, 537, 508}, SkinTextRole::Legend},
    {"L", {535, 498, 544, 508}, SkinTextRole::Legend},
}});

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
