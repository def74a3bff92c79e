// The look of the value pop-ups: one record per editor, copied into each
// pop-up when it is made.
#pragma once

#include <cstdint>

#include "CColor.h"

namespace hv {

struct TextStyle {
  const char* fontName = "Arial";
  int32_t fontSize = 12;
  int32_t fontStyle = 0;
  CColor fontColor = {255, 255, 255, 255};
  CColor backColor = {64, 64, 64, 255};
  CColor frameColor = {0, 0, 0, 255};
};

}  // namespace hv
