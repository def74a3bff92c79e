/*
 * Describes the background behind Quenby's views: two titled sections, captions for eight
 * controls, one legend, the shared dynamics meter design and a brand panel, all folded at compile
 * time into one design named "HV Quenby".
 */
#include "effects/quenby/SkinDesign.h"

#include "editor/SkinRows.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {
namespace {

// Each rectangle encloses its knobs from the layout: INPUT spans x 4..104 around Gain and Listen,
// MID BAND x 108..376 around the six band controls.
constexpr std::array<SkinSection, 2> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 104, 236}, .accent = SkinAccent::Gain},
    {.title = "MID BAND", .rect = {108, 4, 376, 236}, .accent = SkinAccent::Family},
}};

// Captions are keyed by parameter, not by view order; Listen's sits to its right and Bypass has
// none.
constexpr std::array<SkinLabel, 8> kLabels = {{
    {kInput, "GAIN"},
    {kListen, "LISTEN", LabelPlace::Right},
    {kThresh, "THRESHOLD"},
    {kAmount, "AMOUNT"},
    {kAttack, "ATTACK"},
    {kFreqLo, "LOW EDGE"},
    {kFreqHi, "HIGH EDGE"},
    {kRelease, "RELEASE"},
}};

// What Quenby is, under its name.
constexpr std::array<SkinText, 1> kTexts = {{
    {"DE-ESSER", {492, 122, 600, 134}, SkinTextRole::Legend},
}};

// The brand panel holds Bypass and runs from x 488 to 608, the window's width.
constexpr auto kTables = rows::dynamicsDesign(kSections, kLabels, kTexts, rows::dynamicsMeterDesign<true>(0),
                                              rows::brandPanel(kBypass, 488, 608));

constexpr SkinDesign kDesign = kTables.design("HV Quenby");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::quenby
