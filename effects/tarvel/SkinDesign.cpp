/*
 * Describes Tarvel's background: the strip's shared design plus a POLARITY section at the right
 * edge, labels for both invert switches and the mode switch, and a caption. skinDesign hands out
 * the result, which is built at compile time.
 */
#include "effects/tarvel/SkinDesign.h"

#include "effects/channel/StripLayout.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {
namespace {

// One name per input-mode position, in the same order as InputMode.
constexpr const char* kModeNames[] = {"NORMAL", "SWAP L/R", "L ONLY", "R ONLY", "MONO"};

constexpr auto kTables = strip::stripDesign(
    kStripIndices, {.title = "POLARITY", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Gain},
    std::array<SkinLabel, 3>{{{kInvertL, "INVERT L", LabelPlace::Right},
                              {kInvertR, "INVERT R", LabelPlace::Right},
                              {kInMode, "MODE", LabelPlace::Above}}},
    std::array<SkinPositionNames, 1>{{{.tag = kInMode, .names = kModeNames}}},
    // Under the compressor's reduction meter.
    std::array<SkinText, 1>{{{"C", {531, 498, 541, 508}, SkinTextRole::MeterCaption}}});

constexpr SkinDesign kDesign = kTables.design("HV Tarvel");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::tarvel
