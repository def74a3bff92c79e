/*
 * Describes the Compressor's background: five titled sections, eleven captions, the meter design
 * and the brand panel. The shared dynamics builder joins them into one design named after the
 * effect.
 */
#include "effects/compressor/SkinDesign.h"

#include "editor/SkinRows.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {
namespace {

// TIMING spans both rows (y 4 to 236), as do OUTPUT and SIDE-CHAIN's lower band. INPUT and OUTPUT
// take the gain accent, and SIDE-CHAIN the filter accent.
constexpr std::array<SkinSection, 5> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 100, 124}, .accent = SkinAccent::Gain},
    {.title = "COMPRESSOR", .rect = {104, 4, 276, 124}},
    {.title = "SIDE-CHAIN", .rect = {4, 128, 276, 236}, .accent = SkinAccent::Filter},
    {.title = "TIMING", .rect = {280, 4, 376, 236}},
    {.title = "OUTPUT", .rect = {488, 4, 600, 236}, .accent = SkinAccent::Gain},
}};

// Captions are keyed by parameter index; Listen's and External's sit to the right of their
// switches.
constexpr std::array<SkinLabel, 11> kLabels = {{
    {kInput, "GAIN"},    {kThresh, "THRESHOLD"}, {kRatio, "RATIO"},     {kAttack, "ATTACK"},
    {kTrim, "TRIM"},     {kLowCut, "LOW CUT"},   {kRelease, "RELEASE"}, {kMakeup, "MAKEUP"},
    {kMix, "MIX"},       {kListen, "LISTEN", LabelPlace::Right}, {kExternal, "EXTERNAL", LabelPlace::Right},
}};

// There are no free texts. The brand panel holds Bypass between x 604 and 712.
constexpr auto kTables = rows::dynamicsDesign(kSections, kLabels, std::array<SkinText, 0>{},
                                              rows::dynamicsMeterDesign<true>(0), rows::brandPanel(kBypass, 604, 712));

constexpr SkinDesign kDesign = kTables.design("HV Compressor");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::compressor
