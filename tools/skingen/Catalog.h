// Every skin image the suite's editors load, as data: what kind of control
// it draws, its frame size and count, and its colour role. A variant is a
// row here, not a copy of drawing code.
#pragma once

#include <span>
#include <string_view>

#include "editor/SkinDesign.h"

namespace hv::skingen {

enum class SkinKind {
  Background,  // the whole window, drawn from the effect's layout and design
  Logo,
  Knob,        // film strip of 101 frames
  Switch,      // on/off push button, off state on top
  Selector,    // two-position slide, top position (value 0) on top
  MultiWay,    // n-position slide, one frame per position
  Meter,       // 48 LEDs of 4 pixels
  Scale,       // two frames of dB marks: normal and wide range
};

enum class MeterLeds { Level, Reduction, Dark };
enum class ScaleSide { MetersRight, MetersLeft };

inline constexpr int kKnobFrames = 101;
inline constexpr int kKnobSize = 64;
inline constexpr int kSwitchSize = 24;
inline constexpr int kMeterLeds = 48;
inline constexpr int kLedPitch = 4;
inline constexpr int kScaleFrameHeight = 200;
inline constexpr int kScaleMeterTop = 8;  // the meters start this far below the scale image

struct SkinVariant {
  const char* name = nullptr;
  SkinKind kind = SkinKind::Background;
  int width = 0;
  int frameHeight = 0;
  int frames = 1;
  SkinAccent accent = SkinAccent::Family;
  bool bipolar = false;  // knobs: the value arc starts at the centre
  MeterLeds leds = MeterLeds::Level;
  ScaleSide side = ScaleSide::MetersRight;

  int height() const { return frameHeight * frames; }
};

std::span<const SkinVariant> skinCatalog();
// Case-insensitive; null when the suite has no such skin.
const SkinVariant* findSkin(std::string_view name);
bool sameSkinName(std::string_view a, std::string_view b);

}  // namespace hv::skingen
