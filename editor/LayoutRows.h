// Rows of an editor layout table, one helper per kind of view, and the meter
// block that the dynamics processors share. A table is a constexpr array of
// rows; joinViews (joinRows for any table) puts shared blocks and an effect's
// own rows together, and dynamicsWindow makes a dynamics processor's window.
#pragma once

#include <array>
#include <cstddef>

#include "core/CommandTags.h"
#include "editor/Layout.h"

namespace hv::rows {

constexpr ViewSpec onOff(int tag, const char* skin, LayoutRect rect) {
  return {.tag = tag, .kind = ViewKind::OnOffButton, .skin = skin, .rect = rect};
}

// A knob; its pop-up shows its parameter row's text.
constexpr ViewSpec knob(int tag, const char* skin, LayoutRect rect) {
  return {.tag = tag, .kind = ViewKind::Knob, .skin = skin, .rect = rect};
}

// A knob whose pop-up text differs from its row's.
constexpr ViewSpec knob(int tag, const char* skin, LayoutRect rect, Formatter formatter) {
  return {.tag = tag, .kind = ViewKind::Knob, .skin = skin, .rect = rect, .formatter = formatter};
}

constexpr ViewSpec verticalSwitch(int tag, const char* skin, LayoutRect rect, int positions,
                                  int subImageHeight) {
  return {.tag = tag, .kind = ViewKind::VerticalSwitch, .skin = skin, .rect = rect,
          .positions = positions, .subImageHeight = subImageHeight};
}

// The meter range image beside a meter pair; a click sends command 1002.
constexpr ViewSpec scaleImage(const char* skin, LayoutRect rect) {
  return {.tag = kActionMeterToggle, .kind = ViewKind::MovieButton, .skin = skin, .rect = rect,
          .subImageHeight = 200};
}

constexpr ViewSpec overloadLight(LayoutRect rect) {
  return {.tag = kOverloadLightTag, .kind = ViewKind::OverloadDisplay, .rect = rect};
}

constexpr ViewSpec levelMeter(LayoutRect rect) {
  return {.kind = ViewKind::LevelMeter, .skin = "MeterOn", .skin2 = "MeterOff", .rect = rect};
}

// The on image of a reduction meter is the dark one, the off image the lit one.
constexpr ViewSpec reductionMeter(LayoutRect rect, const char* onImage, const char* offImage) {
  return {.kind = ViewKind::GRMeter, .skin = onImage, .skin2 = offImage, .rect = rect};
}

constexpr ViewSpec logoMenu(LayoutRect rect) {
  return {.tag = kActionMenu, .kind = ViewKind::ActionMenu, .skin = "Logo", .rect = rect};
}

// Rows of any table (views, or a skin design's sections and captions) in order.
template <typename Row, std::size_t... Sizes>
constexpr std::array<Row, (Sizes + ...)> joinRows(const std::array<Row, Sizes>&... parts) {
  std::array<Row, (Sizes + ...)> joined{};
  std::size_t next = 0;
  auto append = [&](const auto& part) {
    for (const Row& row : part) joined[next++] = row;
  };
  (append(parts), ...);
  return joined;
}

template <std::size_t... Sizes>
constexpr std::array<ViewSpec, (Sizes + ...)> joinViews(const std::array<ViewSpec, Sizes>&... parts) {
  return joinRows(parts...);
}

// A block of views moved by dx, dy: a shared block placed elsewhere.
template <std::size_t Size>
constexpr std::array<ViewSpec, Size> movedViews(std::array<ViewSpec, Size> views, int dx, int dy) {
  for (ViewSpec& view : views) {
    view.rect = {view.rect.left + dx, view.rect.top + dy, view.rect.right + dx, view.rect.bottom + dy};
  }
  return views;
}

// The meter block of the dynamics processors at 392..472 x 16..216: input
// scale image, input lights and meters (left, right), with a reduction meter
// the compressor's "MeterGROff"/"MeterGROn" meter, output lights and meters,
// output scale image.
template <bool WithReduction>
constexpr auto dynamicsMeterBlock() {
  constexpr std::array<ViewSpec, 5> input = {
      scaleImage("ScaleInput", {392, 16, 416, 216}),
      overloadLight({414, 22, 419, 24}),
      overloadLight({421, 22, 426, 24}),
      levelMeter({414, 24, 419, 216}),
      levelMeter({421, 24, 426, 216}),
  };
  constexpr std::array<ViewSpec, 5> output = {
      overloadLight({438, 22, 443, 24}),
      overloadLight({445, 22, 450, 24}),
      levelMeter({438, 24, 443, 216}),
      levelMeter({445, 24, 450, 216}),
      scaleImage("ScaleOutput", {448, 16, 472, 216}),
  };
  if constexpr (WithReduction) {
    constexpr std::array<ViewSpec, 1> reduction = {
        reductionMeter({429, 24, 435, 216}, "MeterGROff", "MeterGROn")};
    return joinViews(input, reduction, output);
  } else {
    return joinViews(input, output);
  }
}

// The skins of a window around dynamicsMeterBlock, in load order: the
// background, the logo, the plain and the gain knob, the switch, the meters'
// images and the scale images.
template <bool WithReduction>
constexpr auto dynamicsSkins() {
  constexpr std::array<const char*, 7> first = {"Background", "Logo",    "Knob",    "KnobGain",
                                                "Switch",     "MeterOn", "MeterOff"};
  constexpr std::array<const char*, 2> scales = {"ScaleInput", "ScaleOutput"};
  if constexpr (WithReduction) {
    return joinRows(first, std::array<const char*, 2>{"MeterGROn", "MeterGROff"}, scales);
  } else {
    return joinRows(first, scales);
  }
}

// A window's tables put together from shared blocks; `layout` hands them to
// the editor and the skin generator.
template <std::size_t Skins, std::size_t Views>
struct WindowTables {
  int width = 0;
  int height = 0;
  std::array<const char*, Skins> skins;
  std::array<ViewSpec, Views> views;

  constexpr EditorLayout layout() const { return {.width = width, .height = height, .skins = skins, .views = views}; }
};

// A dynamics processor's window, 240 high: its controls, the meter block
// moved right by `meterShift`, then `last` (the logo menu and whatever
// follows it in creation order), with the skins they load.
template <bool WithReduction, std::size_t Controls, std::size_t Last>
constexpr auto dynamicsWindow(int width, const std::array<ViewSpec, Controls>& controls, int meterShift,
                              const std::array<ViewSpec, Last>& last) {
  constexpr auto skins = dynamicsSkins<WithReduction>();
  constexpr auto block = dynamicsMeterBlock<WithReduction>();
  return WindowTables<skins.size(), Controls + block.size() + Last>{
      .width = width, .height = 240, .skins = skins,
      .views = joinViews(controls, movedViews(block, meterShift, 0), last)};
}

}  // namespace hv::rows
