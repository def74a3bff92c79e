/*
 * Builds the Limiter's background design at compile time into one SkinDesign named HV Limiter. It
 * joins the LIMITER frame, the captions keyed to the four knob tags, the meter captions and a
 * brand panel around Bypass.
 */
#include "effects/limiter/SkinDesign.h"

#include "editor/SkinRows.h"
#include "effects/limiter/Layout.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {
namespace {

constexpr std::array<SkinSection, 1> kSections = {{
    {.title = "LIMITER", .rect = {4, 4, 200, 236}, .accent = SkinAccent::Family},
}};

constexpr std::array<SkinLabel, 4> kLabels = {{
    {kInput, "INPUT"},
    {kThresh, "THRESHOLD"},
    {kClip, "CEILING"},
    {kRelease, "RELEASE"},
}};

// The meter captions take the layout's kMeterBlockShift (216 - 392 = -176), so captions and meters
// move together.
constexpr auto kTables =
    rows::dynamicsDesign(kSections, kLabels, std::array<SkinText, 0>{},
                         rows::dynamicsMeterDesign<true>(kMeterBlockShift), rows::brandPanel(kBypass, 312, 416));

constexpr SkinDesign kDesign = kTables.design("HV Limiter");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::limiter
