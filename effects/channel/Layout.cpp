/*
 * Builds Channel's window table at compile time in a 704 by 576 window. The skins are the strip's
 * followed by six of Channel's own. The views are the strip's followed by the limiter column, the
 * meter block and the logo menu, and editorLayout hands the table out by reference.
 */
#include "effects/channel/Layout.h"

#include "effects/channel/Parameters.h"
#include "effects/channel/StripLayout.h"

namespace hv::channel {
namespace {

constexpr auto kSkins = rows::joinRows(
    kStripSkins, std::array<const char*, 6>{"MeterOn", "MeterOff", "KnobLimiter", "MeterGR", "ScaleInput",
                                            "ScaleOutput"});

using namespace rows;

// Shadows rows::reductionMeter with Channel's off and reduction skins fixed, so the two entries
// below name only their rects.
constexpr ViewSpec reductionMeter(LayoutRect rect) { return rows::reductionMeter(rect, "MeterOff", "MeterGR"); }

// The two reduction meters sit between the input and output pairs, 7 pixels apart like the level
// meters.
constexpr std::array<ViewSpec, 17> kOwnViews = {
    // Limiter
    onOff(kLimitOn, "Switch", {600, 272, 624, 296}),
    knob(kLMThresh, "KnobLimiter", {616, 296, 680, 360}, formatThreshold),
    knob(kLMRel, "KnobLimiter", {616, 384, 680, 448}, formatReleaseMs),
    knob(kLMClip, "KnobLimiter", {616, 472, 680, 536}, formatCeiling),
    // Meter block: input left and right, compressor and limiter reduction, output left and right
    scaleImage("ScaleInput", {493, 296, 517, 496}),
    overloadLight({515, 302, 520, 304}),
    overloadLight({522, 302, 527, 304}),
    levelMeter({515, 304, 520, 496}),
    levelMeter({522, 304, 527, 496}),
    reductionMeter({530, 304, 535, 496}),
    reductionMeter({537, 304, 542, 496}),
    overloadLight({545, 302, 550, 304}),
    overloadLight({552, 302, 557, 304}),
    levelMeter({545, 304, 550, 496}),
    levelMeter({552, 304, 557, 496}),
    scaleImage("ScaleOutput", {555, 296, 579, 496}),
    logoMenu({516, 516, 556, 532}),
};

constexpr auto kViews = joinViews(stripViews(kStripIndices), kOwnViews);

constexpr EditorLayout kLayout = {.width = 704, .height = 576, .skins = kSkins, .views = kViews};

}  // namespace

// The table is static, so the returned reference stays valid for the program's life.
const EditorLayout& editorLayout() { return kLayout; }

}  // namespace hv::channel
