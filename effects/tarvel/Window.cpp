#include "effects/tarvel/Window.h"

#include "effects/strip/StripWindow.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {
namespace {

using namespace rows;

constexpr auto kSkins = joinRows(
    kStripSkins, std::array<const char*, 7>{"MeterOn", "MeterOff", "MeterGROn", "MeterGROff", "FiveWay",
                                            "ScaleInput", "ScaleOutput"});

// Under the gain knobs: the polarity switches, one above the other, and the
// input mode switch.
constexpr std::array<ViewSpec, 3> kInputColumn = {
    onOff(kInvertL, "Switch", {602, 296, 626, 320}),
    onOff(kInvertR, "Switch", {602, 320, 626, 344}),
    verticalSwitch(kInMode, "FiveWay", {602, 392, 626, 512}, 5, 120),
};

// The dynamics processors' meter block with its compressor reduction meter,
// beside the gain section.
constexpr auto kMeterBlock = movedViews(dynamicsMeterBlock<true>(), 104, 280);

constexpr std::array<ViewSpec, 1> kLogo = {logoMenu({516, 516, 556, 532})};

constexpr auto kViews = joinViews(stripViews(kStripIndices), kInputColumn, kMeterBlock, kLogo);

constexpr EditorLayout kLayout = {.width = 704, .height = 576, .skins = kSkins, .views = kViews};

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

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::tarvel
