/*
 * Implements the base view, which holds its rectangle, an optional reference-counted background
 * bitmap and its visible, mouse and dirty flags. Every input handler answers as unused, so a
 * subclass overrides only the events it needs. Changing visibility, size or background marks the
 * view dirty. Visibility and size changes also invalidate the old area in the frame while the view
 * is attached. The view holds one reference to whatever background it currently has.
 */
#include "CView.h"

#include <cstring>

#include "CBitmap.h"
#include "CFrame.h"

CView::CView(const CRect& viewSize) : size(viewSize) {}

// A fresh reference counter is built rather than copied, and frame stays null. The copy takes its
// own reference to the shared background so that its destructor's forget is balanced.
CView::CView(const CView& other)
    : CReferenceCounter(),
      size(other.size),
      pBackground(other.pBackground),
      visible(other.visible),
      mouseEnabled(other.mouseEnabled) {
  if (pBackground != nullptr) pBackground->remember();
}

CView::~CView() {
  if (pBackground != nullptr) pBackground->forget();
}

void CView::draw(CDrawContext* context) {
  if (pBackground != nullptr) pBackground->draw(context, size);
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&) {
  return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&) {
  return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&) {
  return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseEntered(CPoint&, const CButtonState&) {
  return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseExited(CPoint&, const CButtonState&) {
  return kMouseEventNotImplemented;
}
bool CView::onWheel(const CPoint&, const float&, const CButtonState&) { return false; }
int32_t CView::onKeyDown(VstKeyCode&) { return -1; }
int32_t CView::onKeyUp(VstKeyCode&) { return -1; }

void CView::setVisible(bool state) {
  // An unchanged state returns early, so repeated calls cause no repaint.
  if (visible == state) return;
  visible = state;
  // The old area is invalidated because a hidden view stops drawing there and whatever lies under
  // it must show. A view without a frame only becomes dirty.
  if (frame != nullptr) frame->invalidRect(size);
  setDirty(true);
}

void CView::setViewSize(const CRect& newSize) {
  if (newSize == size) return;
  // The old rectangle is invalidated before it is replaced; otherwise the frame would keep the
  // stale image where the view used to be. The new area is covered by the dirty flag.
  if (frame != nullptr) frame->invalidRect(size);
  size = newSize;
  setDirty(true);
}

void CView::removed(CFrame*) { frame = nullptr; }

void CView::setBackground(CBitmap* background) {
  if (background == pBackground) return;
  // Remembering the new bitmap before forgetting the old one, together with the early return on
  // the same pointer, keeps the set bitmap from being released while still in use.
  if (background != nullptr) background->remember();
  if (pBackground != nullptr) pBackground->forget();
  pBackground = background;
  setDirty(true);
}

// Matches only the exact name. Subclasses test their own name and then defer here, so the chain
// ends with CView.
bool CView::isTypeOf(const char* className) const {
  return className != nullptr && std::strcmp(className, "CView") == 0;
}
