/*
 * Holds the Gate's background design.
 */
#include "effects/gate/SkinDesign.h"

namespace hv::gate {
namespace {

// The width of 592 matches the Gate's layout, so the brand panel lines up.
constexpr auto kTables = keyedGateDesign("GATE", "ATTACK", "HOLD", 592);

constexpr SkinDesign kDesign = kTables.design("HV Gate");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::gate
