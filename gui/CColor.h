// A colour of four bytes, red, green, blue and alpha (255 opaque, 0 fully
// transparent: a view drawn only in alpha-0 colours leaves what lies under it).
#pragma once

#include <cstdint>

struct CColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 255;

  constexpr bool operator==(const CColor&) const = default;
};

constexpr CColor kTransparentCColor{0, 0, 0, 0};
constexpr CColor kBlackCColor{0, 0, 0, 255};
constexpr CColor kWhiteCColor{255, 255, 255, 255};
constexpr CColor kGreyCColor{127, 127, 127, 255};
constexpr CColor kRedCColor{255, 0, 0, 255};
