// Points and rectangles in whole pixels. Views keep frame coordinates: a
// rectangle is half-open, so (0, 0, 10, 10) holds the pixels 0..9 on each axis
// and two views that share an edge do not overlap.
#pragma once

#include <algorithm>
#include <cstdint>

using CCoord = int32_t;

struct CPoint {
  CCoord h = 0;  // x
  CCoord v = 0;  // y

  constexpr CPoint() = default;
  constexpr CPoint(CCoord x, CCoord y) : h(x), v(y) {}
  constexpr CPoint& offset(CCoord dx, CCoord dy) {
    h += dx;
    v += dy;
    return *this;
  }
  constexpr bool operator==(const CPoint&) const = default;
};

struct CRect {
  CCoord left = 0;
  CCoord top = 0;
  CCoord right = 0;
  CCoord bottom = 0;

  constexpr CRect() = default;
  constexpr CRect(CCoord l, CCoord t, CCoord r, CCoord b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(const CPoint& origin, const CPoint& extent)
      : left(origin.h), top(origin.v), right(origin.h + extent.h), bottom(origin.v + extent.v) {}

  constexpr CCoord width() const { return right - left; }
  constexpr CCoord height() const { return bottom - top; }
  constexpr CCoord getWidth() const { return width(); }
  constexpr CCoord getHeight() const { return height(); }
  constexpr CPoint getTopLeft() const { return {left, top}; }
  constexpr bool isEmpty() const { return right <= left || bottom <= top; }

  constexpr CRect& offset(CCoord dx, CCoord dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
  }
  constexpr CRect& moveTo(CCoord x, CCoord y) { return offset(x - left, y - top); }
  constexpr CRect& inset(CCoord dx, CCoord dy) {
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
    return *this;
  }
  constexpr bool pointInside(const CPoint& p) const {
    return p.h >= left && p.h < right && p.v >= top && p.v < bottom;
  }
  constexpr bool rectOverlap(const CRect& r) const {
    return !isEmpty() && !r.isEmpty() && r.left < right && r.right > left && r.top < bottom &&
           r.bottom > top;
  }
  // Intersection; empty (all zero) when the two do not overlap.
  constexpr CRect& bound(const CRect& r) {
    if (!rectOverlap(r)) {
      *this = CRect();
      return *this;
    }
    left = std::max(left, r.left);
    top = std::max(top, r.top);
    right = std::min(right, r.right);
    bottom = std::min(bottom, r.bottom);
    return *this;
  }
  // Smallest rectangle holding both; an empty one adds nothing.
  constexpr CRect& unite(const CRect& r) {
    if (r.isEmpty()) return *this;
    if (isEmpty()) {
      *this = r;
      return *this;
    }
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
    return *this;
  }
  constexpr bool operator==(const CRect&) const = default;
};
