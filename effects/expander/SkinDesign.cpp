#include "effects/expander/SkinDesign.h"

#include "effects/gate/SkinDesign.h"

namespace hv::expander {
namespace {

constexpr auto kSections = gate::keyedGateSections("EXPANDER");
constexpr auto kLabels = gate::keyedGateLabels("RATIO", "ATTACK");

constexpr SkinDesign kDesign = {
    .effectName = "HV Expander",
    .family = SkinFamily::Dynamics,
    .nameRect = {490, 76, 598, 116},
    .sections = kSections,
    .labels = kLabels,
    .positionNames = {},
    .texts = gate::kKeyedGateTexts,
};

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::expander
