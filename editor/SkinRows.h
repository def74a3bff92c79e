// Skin design blocks beside the views of editor/LayoutRows.h, so that every
// dynamics window dresses them alike: the frame and captions of
// rows::dynamicsMeterBlock, the brand panel at the right edge (Bypass, the
// effect's name, the logo menu), a dynamics processor's design put together
// from its own rows and those two, and the tables that hold such a design.
#pragma once

#include <array>
#include <cstddef>

#include "editor/LayoutRows.h"
#include "editor/SkinDesign.h"

namespace hv::rows {

// The frame around rows::dynamicsMeterBlock moved by dx, 12 pixels clear of
// its scales, and the captions under its meters: IN, GR with a reduction
// meter, OUT.
template <bool WithReduction>
struct DynamicsMeterDesign {
  std::array<SkinSection, 1> frame;
  std::array<SkinText, WithReduction ? 3 : 2> captions;
};

template <bool WithReduction>
constexpr DynamicsMeterDesign<WithReduction> dynamicsMeterDesign(int dx) {
  const auto at = [dx](int left, int right) { return LayoutRect{left + dx, 218, right + dx, 230}; };
  const auto caption = [&at](const char* text, int left, int right) {
    return SkinText{text, at(left, right), SkinTextRole::MeterCaption};
  };
  const std::array<SkinSection, 1> frame = {
      {{.title = nullptr, .rect = {380 + dx, 4, 484 + dx, 236}, .accent = SkinAccent::Neutral}}};
  if constexpr (WithReduction) {
    return {frame, {{caption("IN", 396, 416), caption("GR", 422, 442), caption("OUT", 448, 470)}}};
  } else {
    return {frame, {{caption("IN", 396, 416), caption("OUT", 448, 470)}}};
  }
}

// The panel from `left` to the window's right edge (`width`): an untitled
// frame, the caption left of Bypass (top right), and the effect's name
// centred at y 104, between Bypass and the logo menu (y 180).
struct BrandPanel {
  std::array<SkinSection, 1> frame;
  std::array<SkinLabel, 1> bypass;
  LayoutRect nameRect;
};

constexpr BrandPanel brandPanel(int bypassTag, int left, int width) {
  return {{{{.title = nullptr, .rect = {left, 4, width - 4, 236}, .accent = SkinAccent::Neutral}}},
          {{{bypassTag, "BYPASS", LabelPlace::Left}}},
          {left + 4, 88, width - 8, 120}};
}

// The same panel in a window of one row of knobs (136 high) with Bypass at
// its top right: the name under Bypass, `legend` (what the effect is) under
// the name, and the logo menu under both (y 76).
struct RowBrandPanel {
  BrandPanel brand;
  std::array<SkinText, 1> legend;
};

constexpr RowBrandPanel rowBrandPanel(int bypassTag, int left, int width, const char* legend) {
  return {{{{{.title = nullptr, .rect = {left, 4, width - 4, 132}, .accent = SkinAccent::Neutral}}},
           {{{bypassTag, "BYPASS", LabelPlace::Left}}},
           {left + 4, 38, width - 4, 60}},
          {{{legend, {left + 4, 58, width - 8, 70}, SkinTextRole::Legend}}}};
}

// A design's tables put together from shared blocks and an effect's own rows;
// `design` hands them to the skin generator.
template <std::size_t Sections, std::size_t Labels, std::size_t PositionNames, std::size_t Texts>
struct DesignTables {
  SkinFamily family = SkinFamily::Other;
  LayoutRect nameRect;
  std::array<SkinSection, Sections> sections;
  std::array<SkinLabel, Labels> labels;
  std::array<SkinPositionNames, PositionNames> positionNames;
  std::array<SkinText, Texts> texts;

  constexpr SkinDesign design(const char* effectName) const {
    return {.effectName = effectName,
            .family = family,
            .nameRect = nameRect,
            .sections = sections,
            .labels = labels,
            .positionNames = positionNames,
            .texts = texts};
  }
};

// A dynamics processor's tables: its own rows, then the meter block's and the
// brand panel's.
template <bool WithReduction, std::size_t S, std::size_t L, std::size_t T>
constexpr auto dynamicsDesign(const std::array<SkinSection, S>& ownSections,
                              const std::array<SkinLabel, L>& ownLabels, const std::array<SkinText, T>& ownTexts,
                              const DynamicsMeterDesign<WithReduction>& meters, const BrandPanel& brand) {
  return DesignTables<S + 2, L + 1, 0, T + (WithReduction ? 3 : 2)>{
      .family = SkinFamily::Dynamics,
      .nameRect = brand.nameRect,
      .sections = joinRows(ownSections, meters.frame, brand.frame),
      .labels = joinRows(ownLabels, brand.bypass),
      .positionNames = {},
      .texts = joinRows(ownTexts, meters.captions)};
}

}  // namespace hv::rows
