// Rows of an editor layout table, one helper per kind of view, and the meter
// block that the dynamics processors share. A table is a constexpr array of
// rows; joinViews puts shared blocks and an effect's own rows together.
#pragma once

#include <array>
#include <cstddef>

#include "editor/Layout.h"

namespace hv::rows {

constexpr ViewSpec onOff(int tag, const char* skin, LayoutRect rect) {
  return {.tag = tag, .kind = ViewKind::OnOffButton, .skin = skin, .rect = rect};
}

constexpr ViewSpec knob(int tag, const char* skin, LayoutRect rect, ValueFormatter formatter) {
  return {.tag = tag, .kind = ViewKind::Knob, .skin = skin, .rect = rect, .formatter = formatter};
}

// A knob whose pop-up formatter reads a flag of the editor (user data id).
constexpr ViewSpec knob(int tag, const char* skin, LayoutRect rect, ValueFormatterWithData formatter,
                        int userData) {
  return {.tag = tag, .kind = ViewKind::Knob, .skin = skin, .rect = rect,
          .formatterWithData = formatter, .userData = userData};
}

constexpr ViewSpec verticalSwitch(int tag, const char* skin, LayoutRect rect, int positions,
                                  int subImageHeight) {
  return {.tag = tag, .kind = ViewKind::VerticalSwitch, .skin = skin, .rect = rect,
          .positions = positions, .subImageHeight = subImageHeight};
}

// The meter range image beside a meter pair; a click sends command 1002.
constexpr ViewSpec scaleImage(const char* skin, LayoutRect rect) {
  return {.tag = 1002, .kind = ViewKind::MovieButton, .skin = skin, .rect = rect, .subImageHeight = 200};
}

constexpr ViewSpec overloadLight(LayoutRect rect) {
  return {.tag = 1003, .kind = ViewKind::OverloadDisplay, .rect = rect};
}

constexpr ViewSpec levelMeter(LayoutRect rect) {
  return {.kind = ViewKind::LevelMeter, .skin = "MeterOn", .skin2 = "MeterOff", .rect = rect};
}

// The on image of a reduction meter is the dark one, the off image the lit one.
constexpr ViewSpec reductionMeter(LayoutRect rect, const char* onImage, const char* offImage) {
  return {.kind = ViewKind::GRMeter, .skin = onImage, .skin2 = offImage, .rect = rect};
}

constexpr ViewSpec logoMenu(LayoutRect rect) {
  return {.tag = 1000, .kind = ViewKind::ActionMenu, .skin = "Logo", .rect = rect};
}

template <std::size_t... Sizes>
constexpr std::array<ViewSpec, (Sizes + ...)> joinViews(const std::array<ViewSpec, Sizes>&... parts) {
  std::array<ViewSpec, (Sizes + ...)> joined{};
  std::size_t next = 0;
  auto append = [&](const auto& part) {
    for (const ViewSpec& row : part) joined[next++] = row;
  };
  (append(parts), ...);
  return joined;
}

// The meter block of the dynamics processors, 80 wide from x = Left and from
// y 16 to 216: input
// scale image, input lights and meters (left, right), with a reduction meter
// the compressor's "MeterGROff"/"MeterGROn" meter, output lights and meters,
// output scale image.
template <bool WithReduction, int Left = 392>
constexpr auto dynamicsMeterBlock() {
  constexpr auto at = [](int left, int top, int right, int bottom) {
    return LayoutRect{Left + left, top, Left + right, bottom};
  };
  constexpr std::array<ViewSpec, 5> input = {
      scaleImage("ScaleInput", at(0, 16, 24, 216)),
      overloadLight(at(22, 22, 27, 24)),
      overloadLight(at(29, 22, 34, 24)),
      levelMeter(at(22, 24, 27, 216)),
      levelMeter(at(29, 24, 34, 216)),
  };
  constexpr std::array<ViewSpec, 5> output = {
      overloadLight(at(46, 22, 51, 24)),
      overloadLight(at(53, 22, 58, 24)),
      levelMeter(at(46, 24, 51, 216)),
      levelMeter(at(53, 24, 58, 216)),
      scaleImage("ScaleOutput", at(56, 16, 80, 216)),
  };
  if constexpr (WithReduction) {
    constexpr std::array<ViewSpec, 1> reduction = {
        reductionMeter(at(37, 24, 43, 216), "MeterGROff", "MeterGROn")};
    return joinViews(input, reduction, output);
  } else {
    return joinViews(input, output);
  }
}

}  // namespace hv::rows
