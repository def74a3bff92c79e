#include "effects/gate/SkinDesign.h"

namespace hv::gate {
namespace {

constexpr auto kSections = keyedGateSections("GATE");
constexpr auto kLabels = keyedGateLabels("ATTACK", "HOLD");

constexpr SkinDesign kDesign = {
    .effectName = "HV Gate",
    .family = SkinFamily::Dynamics,
    .nameRect = {488, 76, 588, 116},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = {},
    .texts = kKeyedGateTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::gate
