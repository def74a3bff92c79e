// The two window forms of the modulation effects, 136 high, each with a
// panel at the right edge that holds Bypass (top right), the logo menu and
// the effect's name:
// - swept: Sync left of the Rate knob, the knobs in a row of 88-pixel steps
//   from x 112 (Phaser, Flanger, Chorus);
// - shaped: the three-way Shape switch, Rate and a bipolar knob whose middle
//   does nothing, Sync in the panel under Bypass (Tremolo, Wendle), 408 wide.
// Parameter 0 is Bypass in every effect.
#pragma once

#include <array>
#include <cstddef>

#include "editor/LayoutRows.h"
#include "editor/SkinDesign.h"
#include "editor/SkinRows.h"

namespace hv::modulation {

constexpr int kWindowHeight = 136;

struct Knob {
  int tag = -1;
  const char* caption = nullptr;
};

// The Rate knob first.
template <std::size_t Knobs>
constexpr auto sweptWindow(int width, int sync, const std::array<Knob, Knobs>& knobs, LayoutRect logo) {
  std::array<ViewSpec, Knobs + 3> views{};
  views[0] = rows::onOff(0, "Switch", {width - 32, 8, width - 8, 32});
  views[1] = rows::onOff(sync, "Switch", {40, 72, 64, 96});
  for (std::size_t k = 0; k < Knobs; ++k) {
    const int left = 112 + 88 * static_cast<int>(k);
    views[k + 2] = rows::knob(knobs[k].tag, "Knob", {left, 32, left + 64, 96});
  }
  views[Knobs + 2] = rows::logoMenu(logo);
  return rows::WindowTables<4, Knobs + 3>{
      .width = width, .height = kWindowHeight, .skins = {"Background", "Logo", "Knob", "Switch"}, .views = views};
}

// `title` heads the controls' section; the panel from `panelLeft` holds
// Bypass, the name, `legend` (what the effect is) and the logo menu.
template <std::size_t Knobs>
constexpr auto sweptDesign(const char* title, const char* legend, int width, int panelLeft, int sync,
                           const std::array<Knob, Knobs>& knobs) {
  std::array<SkinLabel, Knobs + 1> labels{};
  labels[0] = {sync, "SYNC", LabelPlace::Above};
  for (std::size_t k = 0; k < Knobs; ++k) labels[k + 1] = {knobs[k].tag, knobs[k].caption};
  const rows::RowBrandPanel panel = rows::rowBrandPanel(0, panelLeft, width, legend);
  const std::array<SkinSection, 1> controls = {{{.title = title, .rect = {4, 4, panelLeft - 4, 132}}}};
  return rows::DesignTables<2, Knobs + 2, 0, 1>{.family = SkinFamily::Modulation,
                                                .nameRect = panel.brand.nameRect,
                                                .sections = rows::joinRows(controls, panel.brand.frame),
                                                .labels = rows::joinRows(labels, panel.brand.bypass),
                                                .positionNames = {},
                                                .texts = panel.legend};
}

// Views in creation order: Bypass, Sync, Shape, Rate, the second knob, the
// logo menu.
constexpr auto shapedWindow(int sync, int shape, int rate, int second, LayoutRect logo) {
  return rows::WindowTables<6, 6>{
      .width = 408,
      .height = kWindowHeight,
      .skins = {"Background", "Logo", "Knob", "KnobCentred", "Switch", "ThreeWay"},
      .views = {rows::onOff(0, "Switch", {376, 8, 400, 32}), rows::onOff(sync, "Switch", {304, 36, 328, 60}),
                rows::verticalSwitch(shape, "ThreeWay", {40, 32, 64, 104}, 3, 72),
                rows::knob(rate, "Knob", {128, 32, 192, 96}), rows::knob(second, "KnobCentred", {216, 32, 280, 96}),
                rows::logoMenu(logo)}};
}

inline constexpr const char* kShapeLegends[] = {"SINE", "SQUARE", "SAW"};

constexpr auto shapedDesign(const char* title, int sync, int shape, int rate, Knob second) {
  return rows::DesignTables<2, 5, 1, 0>{
      .family = SkinFamily::Modulation,
      .nameRect = {300, 98, 400, 126},
      .sections = {{{.title = title, .rect = {4, 4, 292, 132}},
                    {.title = nullptr, .rect = {296, 4, 404, 132}, .accent = SkinAccent::Neutral}}},
      .labels = {{{shape, "SHAPE", LabelPlace::Below},
                  {rate, "RATE"},
                  {second.tag, second.caption},
                  {sync, "SYNC", LabelPlace::Right},
                  {0, "BYPASS", LabelPlace::Left}}},
      .positionNames = {{{.tag = shape, .names = kShapeLegends}}},
      .texts = {}};
}

}  // namespace hv::modulation
