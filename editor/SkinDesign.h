// What the skin generator paints on an effect's background besides the
// views themselves: section frames with titles, a caption for every control,
// the names of multi-position switch positions, free texts and the effect
// name. Positions refer to the effect's layout table (views by tag), so the
// captions follow the controls wherever the layout puts them.
#pragma once

#include <span>

#include "editor/Layout.h"

namespace hv {

// One accent colour per effect family; the suite's palette maps them.
enum class SkinFamily {
  ChannelStrip,
  Dynamics,
  EqualiserFilter,
  DelayReverb,
  Modulation,
  Other,
};

// Colour roles shared by sections, texts and the coloured knob variants, so
// that a section's title and its knobs carry the same colour.
enum class SkinAccent {
  Family,  // the effect family's colour
  Gate,
  Compressor,
  Equaliser1,
  Equaliser2,
  Filter,
  Gain,
  Limiter,
  Neutral,  // plain label colour
};

enum class LabelPlace { Below, Above, Left, Right };

// Caption of the first view with `tag`. Below a knob it sits in the strip
// that the knob's value pop-up covers while the knob is worked.
struct SkinLabel {
  int tag = -1;
  const char* text = nullptr;
  LabelPlace place = LabelPlace::Below;
};

// Legends beside a multi-position switch (or a two-state selector), one per
// position, the top position (value 0) first.
struct SkinPositionNames {
  int tag = -1;
  std::span<const char* const> names;
  LabelPlace place = LabelPlace::Right;
};

struct SkinSection {
  const char* title = nullptr;  // null: an untitled frame
  LayoutRect rect;
  SkinAccent accent = SkinAccent::Family;
  int switchTag = -1;  // the title stands right of this switch; -1: top left inside the frame
};

enum class SkinTextRole {
  Caption,  // like a control caption
  Legend,   // small, dim
  Emblem,   // large, in the accent colour (band names and the like)
  MeterCaption,  // over or under a meter block: as large as its rect allows
};

// A text centred in `rect`.
struct SkinText {
  const char* text = nullptr;
  LayoutRect rect;
  SkinTextRole role = SkinTextRole::Caption;
  SkinAccent accent = SkinAccent::Neutral;
};

struct SkinDesign {
  const char* effectName = nullptr;  // "HV Channel"
  SkinFamily family = SkinFamily::Other;
  LayoutRect nameRect;  // where the effect name stands, centred
  std::span<const SkinSection> sections = {};
  std::span<const SkinLabel> labels = {};
  std::span<const SkinPositionNames> positionNames = {};
  std::span<const SkinText> texts = {};
};

}  // namespace hv
