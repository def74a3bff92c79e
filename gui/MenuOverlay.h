// The pop-up menu drawn inside the frame where there are no native menus
// (Linux, and scripted input anywhere): one column per open menu level, each
// entry reachable at itemRect so that tests and scripts can click it.
//
// Behaviour: it opens under the button (above it when there is no room
// below). Moving onto a submenu entry opens its column beside; a press on a
// pickable entry picks it and closes the overlay, as does releasing the
// opening press on one after dragging there. A press outside every column,
// or Escape, closes it without a pick. The frame redraws the area at idle.
#pragma once

#include <cstdint>
#include <vector>

#include "AEffect.h"
#include "CEvents.h"
#include "CGeometry.h"

class CDrawContext;
class CFrame;
class COptionMenu;

namespace hv::gui {

class MenuOverlay {
 public:
  explicit MenuOverlay(CFrame& frame);
  ~MenuOverlay();
  MenuOverlay(const MenuOverlay&) = delete;
  MenuOverlay& operator=(const MenuOverlay&) = delete;

  void open(COptionMenu* menu, const CRect& buttonRect);
  void close();
  bool isOpen() const { return !columns.empty(); }

  int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
  COptionMenu* getColumnMenu(int32_t column) const;
  CRect getColumnRect(int32_t column) const;
  // Rectangle of an entry in an open column; empty when there is none.
  CRect getItemRect(int32_t column, int32_t index) const;
  int32_t getHoverIndex(int32_t column) const;
  // Everything the overlay covers, its shadow included.
  CRect bounds() const;

  void mouseDown(const CPoint& where, CButtonState buttons);
  void mouseMoved(const CPoint& where, CButtonState buttons);
  void mouseUp(const CPoint& where, CButtonState buttons);
  void mouseLeft();
  int32_t keyDown(const VstKeyCode& keyCode);
  void draw(CDrawContext* context);

  static constexpr CCoord kItemHeight = 20;
  static constexpr CCoord kSeparatorHeight = 9;

 private:
  struct Column {
    COptionMenu* menu = nullptr;
    CRect rect;
    int32_t hover = -1;
    int32_t openedFrom = -1;  // entry whose submenu the next column shows
  };
  struct Hit {
    int32_t column = -1;
    int32_t index = -1;
  };

  CRect layoutColumn(COptionMenu* menu, CCoord left, CCoord top) const;
  void openSubmenu(int32_t column, int32_t index);
  void closeAfter(int32_t column);
  Hit hitTest(const CPoint& where) const;
  void pick(int32_t column, int32_t index);
  void invalidate(const CRect& rect);

  CFrame& frame;
  std::vector<Column> columns;
  bool openingPressHeld = false;
  bool draggedSinceOpen = false;
};

}  // namespace hv::gui
