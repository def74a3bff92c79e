// An editor window as data: its size at scale 1.0, the skin images it loads
// and its views in creation order. Each effect gives one table; the shared
// builder turns it into a frame, and the skin generator draws the
// background (section frames, labels, scales) from the same table.
#pragma once

#include <array>
#include <span>

#include "core/Parameters.h"

namespace hv {

// Rectangle at scale 1.0: left, top, right, bottom.
struct LayoutRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
};

enum class ViewKind {
  Knob,             // ParamKnob and its value pop-up
  OnOffButton,      // COnOffButton: a two-position switch
  VerticalSwitch,   // CVerticalSwitch with `positions` positions
  MovieButton,      // CMovieButton (the meter-range scale images, tag 1002)
  LevelMeter,       // LevelMeter (skin = on image, skin2 = off image)
  GRMeter,          // GRMeter (skin = on image, skin2 = off image)
  OverloadDisplay,  // OverloadDisplay (tag 1003)
  ActionMenu,       // the logo menu (tag 1000)
};

struct ViewSpec {
  int tag = -1;
  ViewKind kind = ViewKind::Knob;
  const char* skin = nullptr;
  const char* skin2 = nullptr;
  LayoutRect rect;
  int positions = 0;                    // VerticalSwitch only
  int subImageHeight = 0;               // VerticalSwitch and MovieButton frame height at scale 1.0
  // A knob's pop-up text where it differs from its parameter row's (null:
  // the row's text); a dependent one reads the parameters of `dependsOn` as
  // the editor shows them.
  Formatter formatter = nullptr;
  DependentFormatter dependentFormatter = nullptr;
  std::array<int, 2> dependsOn{-1, -1};
};

struct EditorLayout {
  int width = 0;
  int height = 0;
  std::span<const char* const> skins;   // load order
  std::span<const ViewSpec> views;      // creation order
};

}  // namespace hv
