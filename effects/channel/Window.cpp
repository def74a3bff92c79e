/*
 * Builds the Channel's editor layout and skin design at compile time. The shared strip's skins,
 * views and design are joined with the limiter column, the meter block, the logo menu and the
 * meter captions. editorLayout and skinDesign hand out references to these constants.
 */
#include "effects/channel/Window.h"

#include "effects/channel/Parameters.h"
#include "effects/strip/StripWindow.h"

namespace hv::channel {
namespace {

// The window: the strip's columns with the limiter right of the meters.
constexpr auto kSkins = rows::joinRows(
    kStripSkins, std::array<const char*, 6>{"MeterOn", "MeterOff", "KnobLimiter", "MeterGR", "ScaleInput",
                                            "ScaleOutput"});

using namespace rows;

// Fixes the two reduction-meter skins, so each view below passes only its rectangle.
constexpr ViewSpec reductionMeter(LayoutRect rect) { return rows::reductionMeter(rect, "MeterOff", "MeterGR"); }

// The meter block's columns are 5 px wide at a 7 px pitch (515, 522, 530, 537, 545, 552). Each
// level meter has a 2 px overload light just above it (302 to 304).
constexpr std::array<ViewSpec, 17> kOwnViews = {
    // Limiter
    onOff(kLimitOn, "Switch", {600, 272, 624, 296}),
    knob(kLMThresh, "KnobLimiter", {616, 296, 680, 360}),
    knob(kLMRel, "KnobLimiter", {616, 384, 680, 448}),
    knob(kLMClip, "KnobLimiter", {616, 472, 680, 536}),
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

// The strip's views come first, then these 17.
constexpr auto kViews = joinViews(stripViews(kStripIndices), kOwnViews);

constexpr EditorLayout kLayout = {.width = 704, .height = 576, .skins = kSkins, .views = kViews};

// The limiter section (x 596 to 700) takes kLimitOn as its switch and has three captions and no
// position names.
constexpr auto kTables = stripDesign(
    kStripIndices,
    {.title = "LIMITER", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Limiter, .switchTag = kLimitOn},
    std::array<SkinLabel, 3>{{{kLMThresh, "THRESHOLD"}, {kLMRel, "RELEASE"}, {kLMClip, "CEILING"}}},
    std::array<SkinPositionNames, 0>{},
    // Under the reduction meters: compressor and limiter.
    std::array<SkinText, 2>{{
        {"C", {528, 498, 537, 508}, SkinTextRole::MeterCaption},
        {"L", {535, 498, 544, 508}, SkinTextRole::MeterCaption},
    }});

// The design carries the effect's name shown on the background.
constexpr SkinDesign kDesign = kTables.design("HV Channel");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::channel
