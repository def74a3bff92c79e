// The window of the effects with three parameters, Bypass (0) and two knobs
// (1 and 2): the knobs side by side at the left, Bypass at the top right
// and the logo menu below it. The layout is one table for all of them (each
// knob's pop-up prints its row's text); each effect's design gives the
// section title, the captions and a legend under its name.
#pragma once

#include <array>

#include "editor/LayoutRows.h"
#include "editor/SkinRows.h"

namespace hv::rows {

inline constexpr std::array<const char*, 4> kThreeControlSkins = {"Background", "Logo", "Knob", "Switch"};

inline constexpr std::array<ViewSpec, 4> kThreeControlViews = {
    onOff(0, "Switch", {280, 8, 304, 32}),
    knob(1, "Knob", {24, 32, 88, 96}),
    knob(2, "Knob", {112, 32, 176, 96}),
    logoMenu({224, 76, 264, 92}),
};

inline constexpr EditorLayout kThreeControlLayout = {
    .width = 312, .height = 136, .skins = kThreeControlSkins, .views = kThreeControlViews};

struct ThreeControlCaptions {
  const char* title;   // the knobs' section
  const char* first;   // under knob 1
  const char* second;  // under knob 2
  const char* legend;  // under the effect's name
};

// The knobs' section at the left, the panel with Bypass, the effect's name,
// its legend and the logo menu at the right.
constexpr DesignTables<2, 3, 0, 1> threeControlDesign(const ThreeControlCaptions& captions) {
  const RowBrandPanel panel = rowBrandPanel(0, 200, 312, captions.legend);
  const std::array<SkinSection, 1> knobs = {
      {{.title = captions.title, .rect = {4, 4, 196, 132}, .accent = SkinAccent::Family}}};
  const std::array<SkinLabel, 2> labels = {{{1, captions.first}, {2, captions.second}}};
  return {.family = SkinFamily::Other,
          .nameRect = panel.brand.nameRect,
          .sections = joinRows(knobs, panel.brand.frame),
          .labels = joinRows(labels, panel.brand.bypass),
          .positionNames = {},
          .texts = panel.legend};
}

}  // namespace hv::rows
