// The Utility's editor window: the polarity switches and the input-mode
// switch at the left, the input and output meters with their scales and the
// logo menu under them, the Trim, Pan and Level knobs, and at the right the
// pan-law switch, the Mid/Side and HardClip switches and Bypass.
#include "effects/utility/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/utility/Parameters.h"

namespace hv::utility {
namespace {

using namespace rows;

constexpr std::array<const char*, 11> kSkins = {"Background", "Logo",     "Knob",     "KnobCentred", "Switch",
                                                "FourWay",    "SixWay",   "MeterOn",  "MeterOff",    "ScaleInput",
                                                "ScaleOutput"};

constexpr std::array<ViewSpec, 10> kControls = {
    onOff(kBypass, "Switch", {384, 268, 408, 292}),
    onOff(kInvertL, "Switch", {24, 32, 48, 56}),
    onOff(kInvertR, "Switch", {24, 56, 48, 80}),
    verticalSwitch(kInMode, "SixWay", {24, 128, 48, 272}, 6, 144),
    verticalSwitch(kPanLaw, "FourWay", {384, 32, 408, 128}, 4, 96),
    onOff(kMidSide, "Switch", {384, 176, 408, 200}),
    onOff(kHardClip, "Switch", {384, 200, 408, 224}),
    knob(kTrim, "KnobCentred", {272, 32, 336, 96}),
    knob(kPan, "KnobCentred", {272, 120, 336, 184}),
    knob(kLevel, "Knob", {272, 208, 336, 272}),
};

// The dynamics processors' meter block, between the input column and the knobs.
constexpr int kMeterShiftX = -240;
constexpr int kMeterShiftY = 16;

constexpr auto kViews = joinViews(kControls, movedViews(dynamicsMeterBlock<false>(), kMeterShiftX, kMeterShiftY),
                                  std::array{logoMenu({173, 252, 213, 268})});

constexpr EditorLayout kLayout = {.width = 496, .height = 312, .skins = kSkins, .views = kViews};

constexpr std::array<SkinSection, 6> kSections = {{
    {.title = "INPUT", .rect = {4, 4, 136, 308}, .accent = SkinAccent::Gain},
    {.title = nullptr, .rect = {140, 4, 244, 308}, .accent = SkinAccent::Neutral},
    {.title = "GAIN", .rect = {248, 4, 360, 308}, .accent = SkinAccent::Family},
    {.title = "PAN LAW", .rect = {364, 4, 492, 136}, .accent = SkinAccent::Family},
    {.title = "OUTPUT", .rect = {364, 140, 492, 232}, .accent = SkinAccent::Family},
    {.title = nullptr, .rect = {364, 236, 492, 308}, .accent = SkinAccent::Neutral},
}};

constexpr std::array<SkinLabel, 9> kLabels = {{
    {kInvertL, "INVERT L", LabelPlace::Right},
    {kInvertR, "INVERT R", LabelPlace::Right},
    {kInMode, "MODE", LabelPlace::Above},
    {kTrim, "TRIM"},
    {kPan, "PAN"},
    {kLevel, "LEVEL"},
    {kMidSide, "MID/SIDE", LabelPlace::Right},
    {kHardClip, "HARD CLIP", LabelPlace::Right},
    {kBypass, "BYPASS", LabelPlace::Right},
}};

constexpr const char* kModeNames[] = {"NORMAL", "SWAP L/R", "L ONLY", "R ONLY", "MONO", "MID/SIDE"};
constexpr const char* kLawNames[] = {"INACTIVE", "CONST PWR", "SSL45", "LINEAR"};

constexpr std::array<SkinPositionNames, 2> kPositionNames = {{
    {.tag = kInMode, .names = kModeNames},
    {.tag = kPanLaw, .names = kLawNames},
}};

// The meter captions under the meter pairs.
constexpr std::array<SkinText, 2> kTexts = {{
    {"IN", {156, 234, 176, 246}, SkinTextRole::MeterCaption},
    {"OUT", {208, 234, 230, 246}, SkinTextRole::MeterCaption},
}};

constexpr DesignTables<6, 9, 2, 2> kTables = {.family = SkinFamily::Other,
                                              .nameRect = {368, 240, 488, 264},
                                              .sections = kSections,
                                              .labels = kLabels,
                                              .positionNames = kPositionNames,
                                              .texts = kTexts};

constexpr SkinDesign kDesign = kTables.design("HV Utility");

}  // namespace

const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::utility
