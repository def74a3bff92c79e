/*
 * Builds the Expander's background from the Gate's keyed design, with its own title and captions
 * and a 608-pixel width.
 */
#include "effects/expander/SkinDesign.h"

#include "effects/gate/SkinDesign.h"

namespace hv::expander {
namespace {

constexpr auto kTables = gate::keyedGateDesign("EXPANDER", "RATIO", "ATTACK", 608);

constexpr SkinDesign kDesign = kTables.design("HV Expander");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::expander
