// The suite's palette: one dark panel for every effect, one accent per
// family and per section role.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::skingen {

struct Colour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;

  Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards `other` by t (0: this colour, 1: other).
  Colour mix(const Colour& other, double t) const;
  Colour scaled(double factor) const { return {r * factor, g * factor, b * factor, a}; }
};

constexpr Colour rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

namespace palette {
inline constexpr Colour kPanelTop = rgb(0x34, 0x37, 0x3d);
inline constexpr Colour kPanelBottom = rgb(0x26, 0x28, 0x2d);
inline constexpr Colour kWell = rgb(0x0c, 0x0d, 0x0f);
inline constexpr Colour kLabel = rgb(0xd2, 0xd5, 0xda);
inline constexpr Colour kLegend = rgb(0x9c, 0xa2, 0xab);
inline constexpr Colour kWhite = rgb(0xf4, 0xf5, 0xf7);
inline constexpr Colour kKnobTrack = rgb(0x10, 0x11, 0x13);
inline constexpr Colour kLedGreen = rgb(0x3e, 0xe0, 0x7a);
inline constexpr Colour kLedYellow = rgb(0xf2, 0xd4, 0x3a);
inline constexpr Colour kLedRed = rgb(0xff, 0x4a, 0x3a);
inline constexpr Colour kLedReduction = rgb(0xff, 0xa8, 0x2e);
inline constexpr Colour kLedGap = rgb(0x07, 0x08, 0x09);
}  // namespace palette

Colour familyColour(SkinFamily family);
Colour accentColour(SkinAccent accent, SkinFamily family);

}  // namespace hv::skingen
