#include "effects/quenby/SkinDesign.h"

#include "effects/quenby/Parameters.h"

namespace hv::quenby {
namespace {

constexpr SkinSection kSections[] = {
    {.title = "INPUT", .rect = {4, 4, 104, 236}, .accent = SkinAccent::Gain},
    {.title = "MID BAND", .rect = {108, 4, 372, 236}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {376, 4, 484, 236}, .accent = SkinAccent::Neutral},
    {.title = nullptr, .rect = {488, 4, 604, 236}, .accent = SkinAccent::Neutral},
};

constexpr SkinLabel kLabels[] = {
    {kInput, "GAIN"},
    {kListen, "LISTEN", LabelPlace::Right},
    {kThresh, "THRESHOLD"},
    {kAmount, "AMOUNT"},
    {kAttack, "ATTACK"},
    {kFreqLo, "LOW EDGE"},
    {kFreqHi, "HIGH EDGE"},
    {kRelease, "RELEASE"},
    {kBypass, "BYPASS", LabelPlace::Left},
};

constexpr SkinText kTexts[] = {
    {"IN", {390, 221, 418, 233}, SkinTextRole::Caption},
    {"GR", {421, 221, 443, 233}, SkinTextRole::Caption},
    {"OUT", {446, 221, 474, 233}, SkinTextRole::Caption},
    {"DE-ESSER", {492, 146, 600, 158}, SkinTextRole::Legend},
};

constexpr SkinDesign kDesign = {
    .effectName = "HV Quenby",
    .family = SkinFamily::Dynamics,
    .nameRect = {492, 112, 600, 142},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = {},
    .texts = kTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::quenby
