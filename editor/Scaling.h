// Where views land at the user's scale. Every edge is scaled on its own and
// truncated toward zero, so views of equal size may differ by a pixel at
// scales that are not whole multiples.
#pragma once

#include "CGeometry.h"
#include "editor/Layout.h"

namespace hv {

inline CCoord scaleEdge(int edge, float scale) {
  return static_cast<CCoord>(static_cast<float>(edge) * scale);
}

inline CRect scaleRect(const LayoutRect& rect, float scale) {
  return CRect(scaleEdge(rect.left, scale), scaleEdge(rect.top, scale), scaleEdge(rect.right, scale),
               scaleEdge(rect.bottom, scale));
}

// The value pop-up of a knob placed at `knob` (already scaled): 80 x 24 at
// scale 1.0, centred under a 64-pixel knob.
inline CRect popupRect(const CRect& knob, float scale) {
  const CCoord left = knob.left + static_cast<CCoord>(-8.0f * scale);
  const auto right = static_cast<CCoord>(80.0f * scale + static_cast<float>(left));
  const CCoord top = knob.top + static_cast<CCoord>(64.0f * scale);
  const auto bottom = static_cast<CCoord>(24.0f * scale + static_cast<float>(top));
  return CRect(left, top, right, bottom);
}

inline CRect windowRect(const EditorLayout& layout, float scale) {
  return CRect(0, 0, scaleEdge(layout.width, scale), scaleEdge(layout.height, scale));
}

}  // namespace hv
