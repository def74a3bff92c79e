#include "effects/limiter/SkinDesign.h"

#include "effects/limiter/Parameters.h"

namespace hv::limiter {
namespace {

constexpr SkinSection kSections[] = {
    {.title = "LIMITER", .rect = {4, 4, 204, 236}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {208, 4, 304, 236}, .accent = SkinAccent::Neutral},
    {.title = nullptr, .rect = {308, 4, 412, 236}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {kInput, "INPUT"},
    {kThresh, "THRESHOLD"},
    {kClip, "CEILING"},
    {kRelease, "RELEASE"},
    {kBypass, "BYPASS", LabelPlace::Left},
};

constexpr SkinText kTexts[] = {
    {"IN", {218, 218, 250, 232}, SkinTextRole::Caption},
    {"GR", {244, 218, 268, 232}, SkinTextRole::Caption},
    {"OUT", {262, 218, 294, 232}, SkinTextRole::Caption},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Limiter",
    .family = SkinFamily::Dynamics,
    .nameRect = {312, 92, 408, 124},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = {},
    .texts = kTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::limiter
