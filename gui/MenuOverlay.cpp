/*
 * Draws and drives pop-up menus inside the frame as a stack of columns. The first column is the
 * opened menu, and each later one is a submenu of an entry in the column before it. open lays out
 * and places the root column. Mouse moves track hover and open or close submenu columns. A press,
 * or a release after dragging, picks an entry through the root menu. Each column holds a reference
 * to its menu from its push until closeAfter pops it. Every change invalidates the affected frame
 * area, shadow included, because drawing happens only when the frame repaints.
 */
#include "MenuOverlay.h"

#include <algorithm>

#include "CDrawContext.h"
#include "CFontDesc.h"
#include "CFrame.h"
#include "COptionMenu.h"

namespace hv::gui {

namespace {

// Sizes in pixels. kBorder is the outline, kPadTop the space above the first and below the last
// entry, kCheckWidth and kArrowWidth the text margins on the left and right, and kShadow the
// drop-shadow offset.
constexpr CCoord kBorder = 1;
constexpr CCoord kPadTop = 3;
constexpr CCoord kCheckWidth = 22;
constexpr CCoord kArrowWidth = 22;
constexpr CCoord kMinWidth = 120;
constexpr CCoord kShadow = 3;

constexpr CColor kMenuBack{246, 246, 246, 255};
constexpr CColor kMenuBorder{96, 96, 96, 255};
constexpr CColor kMenuText{24, 24, 24, 255};
constexpr CColor kMenuDisabled{150, 150, 150, 255};
constexpr CColor kMenuHover{52, 120, 200, 255};
constexpr CColor kMenuSeparator{200, 200, 200, 255};
// The shadow is translucent black, so the content underneath stays visible through it.
constexpr CColor kMenuShadow{0, 0, 0, 70};

// Separators are shorter than items. Each entry's position is the sum of the heights above it.
CCoord entryHeight(const COptionMenu& menu, int32_t index) {
  return menu.isSeparator(index) ? MenuOverlay::kSeparatorHeight : MenuOverlay::kItemHeight;
}

}  // namespace

MenuOverlay::MenuOverlay(CFrame& owner) : frame(owner) {}

MenuOverlay::~MenuOverlay() {
  // Releases the reference each column still open holds.
  for (Column& column : columns) column.menu->forget();
}

// Width is the widest entry text plus both margins and borders, and never less than kMinWidth.
// Height is borders and padding plus every entry: 3 items and 1 separator give 2 * (1 + 3) + 3 *
// 20 + 9 = 77.
CRect MenuOverlay::layoutColumn(COptionMenu* menu, CCoord left, CCoord top) const {
  CCoord width = kMinWidth;
  CCoord height = 2 * (kBorder + kPadTop);
  for (int32_t i = 0; i < menu->getNbEntries(); ++i) {
    height += entryHeight(*menu, i);
    if (!menu->isSeparator(i)) {
      CCoord textWidth = frame.getStringWidth(menu->getEntry(i), kNormalFont);
      width = std::max(width, textWidth + kCheckWidth + kArrowWidth + 2 * kBorder);
    }
  }
  return CRect(left, top, left + width, top + height);
}

void MenuOverlay::open(COptionMenu* menu, const CRect& buttonRect) {
  close();
  if (menu == nullptr || menu->getNbEntries() == 0) return;
  const CRect& area = frame.getViewSize();
  CRect rect = layoutColumn(menu, buttonRect.left, buttonRect.bottom);
  // With no room below, the column flips above so that its bottom meets the button's top. A button
  // top of 200 with a column 77 high gives a column from 123 to 200.
  if (rect.bottom > area.bottom) rect.offset(0, buttonRect.top - rect.height() - rect.top);
  // The clamps keep the column inside the frame. The top and left clamps run last, so they win
  // when the column is larger than the area.
  if (rect.top < area.top) rect.offset(0, area.top - rect.top);
  if (rect.right > area.right) rect.offset(area.right - rect.right, 0);
  if (rect.left < area.left) rect.offset(area.left - rect.left, 0);
  menu->remember();
  columns.push_back(Column{menu, rect, -1, -1});
  // The opening press is taken as still held, so a release after dragging onto an entry can pick
  // it.
  openingPressHeld = true;
  draggedSinceOpen = false;
  invalidate(bounds());
}

void MenuOverlay::close() {
  if (columns.empty()) return;
  // The area is invalidated before the columns go, because bounds() covers nothing once they are
  // gone.
  invalidate(bounds());
  closeAfter(-1);
  openingPressHeld = false;
}

void MenuOverlay::closeAfter(int32_t column) {
  // Pops the columns after the given one, deepest first; -1 pops them all. Each popped area plus
  // its shadow is invalidated before its menu reference is released.
  while (static_cast<int32_t>(columns.size()) > column + 1) {
    Column& last = columns.back();
    CRect covered = last.rect;
    covered.right += kShadow;
    covered.bottom += kShadow;
    invalidate(covered);
    last.menu->forget();
    columns.pop_back();
  }
  // The surviving column no longer shows a submenu, so its entry loses the highlight that draw
  // gives openedFrom.
  if (column >= 0 && column < getColumnCount()) columns[static_cast<size_t>(column)].openedFrom = -1;
}

void MenuOverlay::openSubmenu(int32_t column, int32_t index) {
  Column& parent = columns[static_cast<size_t>(column)];
  // When this submenu is already shown, nothing is done, so repeated moves over the same entry
  // leave the columns as they are.
  if (parent.openedFrom == index && getColumnCount() > column + 1) return;
  // Deeper columns close even when the entry turns out to have no usable submenu.
  closeAfter(column);
  COptionMenu* submenu = parent.menu->getSubMenu(index);
  if (submenu == nullptr || submenu->getNbEntries() == 0) return;
  const CRect& area = frame.getViewSize();
  CRect item = getItemRect(column, index);
  CRect parentRect = parent.rect;
  // The submenu overlaps the parent by 2 pixels. Its top offset cancels border and padding, so its
  // first entry is level with the entry that opened it.
  CRect rect = layoutColumn(submenu, parentRect.right - 2, item.top - kPadTop - kBorder);
  // With no room on the right, it moves to the parent's left side, again overlapping by 2 pixels.
  if (rect.right > area.right) rect.offset(parentRect.left + 2 - rect.width() - rect.left, 0);
  if (rect.left < area.left) rect.offset(area.left - rect.left, 0);
  if (rect.bottom > area.bottom) rect.offset(0, area.bottom - rect.bottom);
  if (rect.top < area.top) rect.offset(0, area.top - rect.top);
  submenu->remember();
  columns[static_cast<size_t>(column)].openedFrom = index;
  // This push may move the vector's elements, so nothing after it uses the parent reference.
  columns.push_back(Column{submenu, rect, -1, -1});
  invalidate(bounds());
}

COptionMenu* MenuOverlay::getColumnMenu(int32_t column) const {
  if (column < 0 || column >= getColumnCount()) return nullptr;
  return columns[static_cast<size_t>(column)].menu;
}

CRect MenuOverlay::getColumnRect(int32_t column) const {
  if (column < 0 || column >= getColumnCount()) return CRect();
  return columns[static_cast<size_t>(column)].rect;
}

int32_t MenuOverlay::getHoverIndex(int32_t column) const {
  if (column < 0 || column >= getColumnCount()) return -1;
  return columns[static_cast<size_t>(column)].hover;
}

// Entries stack from just inside the border and padding, and each spans the column width minus the
// borders. An out-of-range column or index gives a default rectangle.
CRect MenuOverlay::getItemRect(int32_t column, int32_t index) const {
  if (column < 0 || column >= getColumnCount()) return CRect();
  const Column& c = columns[static_cast<size_t>(column)];
  if (index < 0 || index >= c.menu->getNbEntries()) return CRect();
  CCoord top = c.rect.top + kBorder + kPadTop;
  for (int32_t i = 0; i < index; ++i) top += entryHeight(*c.menu, i);
  return CRect(c.rect.left + kBorder, top, c.rect.right - kBorder,
               top + entryHeight(*c.menu, index));
}

CRect MenuOverlay::bounds() const {
  CRect all;
  for (const Column& column : columns) {
    CRect covered = column.rect;
    covered.right += kShadow;
    covered.bottom += kShadow;
    all.unite(covered);
  }
  return all;
}

MenuOverlay::Hit MenuOverlay::hitTest(const CPoint& where) const {
  // The deepest column is tested first, because submenus overlap their parent and the one on top
  // must win. A point on a column's border or padding hits that column with index -1.
  for (auto column = getColumnCount() - 1; column >= 0; --column) {
    const Column& c = columns[static_cast<size_t>(column)];
    if (!c.rect.pointInside(where)) continue;
    for (int32_t i = 0; i < c.menu->getNbEntries(); ++i)
      if (getItemRect(column, i).pointInside(where)) return Hit{column, i};
    return Hit{column, -1};
  }
  return Hit{};
}

void MenuOverlay::mouseMoved(const CPoint& where, CButtonState) {
  if (!isOpen()) return;
  Hit hit = hitTest(where);
  // Any move onto an entry counts as a drag, which lets the opening release pick.
  if (hit.index >= 0) draggedSinceOpen = true;
  // Outside all columns, only the deepest column's hover is cleared; open submenus stay.
  if (hit.column < 0) {
    Column& deepest = columns.back();
    if (deepest.hover != -1) {
      deepest.hover = -1;
      invalidate(deepest.rect);
    }
    return;
  }
  Column& column = columns[static_cast<size_t>(hit.column)];
  // Separators never take the hover.
  int32_t hover = hit.index >= 0 && !column.menu->isSeparator(hit.index) ? hit.index : -1;
  if (column.hover != hover) {
    column.hover = hover;
    invalidate(column.rect);
  }
  // Hovering a submenu entry opens its column, and hovering a plain entry closes the deeper ones.
  // Hovering padding or a separator leaves the columns as they are.
  if (hover >= 0 && column.menu->getSubMenu(hover) != nullptr)
    openSubmenu(hit.column, hover);
  else if (hover >= 0)
    closeAfter(hit.column);
}

void MenuOverlay::mouseDown(const CPoint& where, CButtonState buttons) {
  if (!isOpen()) return;
  // Any further press ends the opening-press drag, so the next release cannot pick.
  openingPressHeld = false;
  Hit hit = hitTest(where);
  if (hit.column < 0) {
    close();
    return;
  }
  // A press on a column's border or padding keeps the menu open and does nothing.
  if (hit.index < 0) return;
  COptionMenu* menu = columns[static_cast<size_t>(hit.column)].menu;
  if (menu->isPickable(hit.index))
    pick(hit.column, hit.index);
  else if (menu->getSubMenu(hit.index) != nullptr) {
    // The move call updates the hover and may already open the column; openSubmenu then returns
    // early on the same entry.
    mouseMoved(where, buttons);
    openSubmenu(hit.column, hit.index);
  }
}

void MenuOverlay::mouseUp(const CPoint& where, CButtonState) {
  if (!isOpen()) return;
  // A release picks only when it ends the press that opened the menu and the pointer reached an
  // entry on the way. A plain click on the button therefore leaves the menu open.
  bool dragPick = openingPressHeld && draggedSinceOpen;
  openingPressHeld = false;
  if (!dragPick) return;
  Hit hit = hitTest(where);
  if (hit.column >= 0 && columns[static_cast<size_t>(hit.column)].menu->isPickable(hit.index))
    pick(hit.column, hit.index);
}

void MenuOverlay::mouseLeft() {
  if (!isOpen()) return;
  Column& deepest = columns.back();
  if (deepest.hover != -1) {
    deepest.hover = -1;
    invalidate(deepest.rect);
  }
}

int32_t MenuOverlay::keyDown(const VstKeyCode& keyCode) {
  if (keyCode.virt == VKEY_ESCAPE) close();
  return 1;  // nothing under an open menu takes keys
}

void MenuOverlay::pick(int32_t column, int32_t index) {
  // The extra references keep both menus alive across close(), which drops the overlay's own. The
  // overlay is already closed when choose runs.
  COptionMenu* root = columns.front().menu;
  COptionMenu* holder = columns[static_cast<size_t>(column)].menu;
  root->remember();
  holder->remember();
  close();
  root->choose(holder, index);
  holder->forget();
  root->forget();
}

void MenuOverlay::invalidate(const CRect& rect) { frame.invalidRect(rect); }

// Columns are painted in stack order, so deeper submenus cover their parents. Each gets a shadow,
// a filled and outlined body, and then its entries.
void MenuOverlay::draw(CDrawContext* context) {
  context->setFont(kNormalFont);
  for (int32_t c = 0; c < getColumnCount(); ++c) {
    const Column& column = columns[static_cast<size_t>(c)];
    CRect shadow = column.rect;
    shadow.offset(kShadow, kShadow);
    context->setFillColor(kMenuShadow);
    context->fillRect(shadow);
    context->setFillColor(kMenuBack);
    context->setFrameColor(kMenuBorder);
    context->setLineWidth(1);
    context->drawRect(column.rect, kDrawFilledAndStroked);
    for (int32_t i = 0; i < column.menu->getNbEntries(); ++i) {
      CRect item = getItemRect(c, i);
      if (column.menu->isSeparator(i)) {
        CCoord y = (item.top + item.bottom) / 2;
        context->setFrameColor(kMenuSeparator);
        context->drawLine(CPoint(item.left + 4, y), CPoint(item.right - 5, y));
        continue;
      }
      // An entry stays highlighted while its submenu is open, even with the pointer elsewhere.
      // Disabled entries are never filled.
      bool highlighted = column.hover == i || column.openedFrom == i;
      bool enabled = column.menu->isEntryEnabled(i);
      if (highlighted && enabled) {
        context->setFillColor(kMenuHover);
        context->fillRect(item);
      }
      CColor ink = !enabled ? kMenuDisabled : highlighted ? kWhiteCColor : kMenuText;
      if (column.menu->isCheckEntry(i)) {
        CCoord x = item.left + 6;
        CCoord y = item.top + item.height() / 2;
        // The tick is a two-segment polyline: down-right 3 by 4, then up-right 7 by 9.
        CPoint tick[] = {CPoint(x, y), CPoint(x + 3, y + 4), CPoint(x + 10, y - 5)};
        context->setFrameColor(ink);
        context->setLineWidth(2);
        context->drawLines(tick, 3);
        context->setLineWidth(1);
      }
      if (column.menu->getSubMenu(i) != nullptr) {
        CCoord x = item.right - 14;
        CCoord y = item.top + item.height() / 2;
        CPoint arrow[] = {CPoint(x, y - 4), CPoint(x + 5, y), CPoint(x, y + 4)};
        context->setFillColor(ink);
        context->drawPolygon(arrow, 3, kDrawFilled);
      }
      // The text lies between the check and arrow margins that layoutColumn reserved, so the
      // measured width fits.
      CRect text(item.left + kCheckWidth, item.top, item.right - kArrowWidth, item.bottom);
      context->setFontColor(ink);
      context->drawString(column.menu->getEntry(i), text, kLeftText);
    }
  }
}

}  // namespace hv::gui
