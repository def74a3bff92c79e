// The Ostrel's editor window: Bypass with the logo menu below it at the
// left, the frequency and level knobs, and the three-way function switch.
#include "effects/ostrel/Window.h"

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"
#include "effects/ostrel/Parameters.h"

namespace hv::ostrel {
namespace {

using namespace rows;

// Holds Background and Logo, then the skin names the views below use (Knob, Switch, ThreeWay).
constexpr std::array<const char*, 5> kSkins = {"Background", "Logo", "Knob", "Switch", "ThreeWay"};

// Views in creation order, tagged with Param values. The knobs are 64 pixels square and 24 apart.
// The function switch is 24 wide and 72 high, with three positions.
constexpr std::array<ViewSpec, 5> kViews = {
    onOff(kBypass, "Switch", {8, 8, 32, 32}),
    knob(kFreq, "Knob", {112, 32, 176, 96}),
    knob(kLevel, "Knob", {200, 32, 264, 96}),
    verticalSwitch(kFunction, "ThreeWay", {288, 32, 312, 104}, 3, 72),
    logoMenu({32, 76, 72, 92}),
};

// At 416 by 136, every rectangle in kViews fits inside, the widest reaching x 312.
constexpr EditorLayout kLayout = {.width = 416, .height = 136, .skins = kSkins, .views = kViews};

// The frames sit 4 pixels in, with 4-pixel gaps. The untitled one holds Bypass, the name and the
// logo menu, GENERATOR the two knobs (112 to 264 inside 104 to 272), and SIGNAL the switch.
constexpr std::array<SkinSection, 3> kSections = {{
    {.title = nullptr, .rect = {4, 4, 100, 132}, .accent = SkinAccent::Neutral},
    {.title = "GENERATOR", .rect = {104, 4, 272, 132}, .accent = SkinAccent::Family},
    {.title = "SIGNAL", .rect = {276, 4, 412, 132}, .accent = SkinAccent::Family},
}};

// The function switch has no caption; its positions are named instead.
constexpr std::array<SkinLabel, 3> kLabels = {{
    {kBypass, "BYPASS", LabelPlace::Right},
    {kFreq, "FREQUENCY"},
    {kLevel, "LEVEL"},
}};

// These follow the Function enum's order, so position 0 reads SINE.
constexpr const char* kFunctionLegends[] = {"SINE", "PINK", "WHITE"};

constexpr std::array<SkinPositionNames, 1> kPositionNames = {{{.tag = kFunction, .names = kFunctionLegends}}};

// The counts match the arrays: 3 sections, 3 labels, 1 position-name set, 0 texts. The name sits
// between Bypass (bottom 32) and the logo menu (top 76).
constexpr DesignTables<3, 3, 1, 0> kTables = {.family = SkinFamily::Other,
                                              .nameRect = {8, 42, 96, 68},
                                              .sections = kSections,
                                              .labels = kLabels,
                                              .positionNames = kPositionNames,
                                              .texts = {}};

constexpr SkinDesign kDesign = kTables.design("HV Ostrel");

}  // namespace

// Both objects are constexpr statics, so the references stay valid for the program's life.
const EditorLayout& editorLayout() { return kLayout; }

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::ostrel
