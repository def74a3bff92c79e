/*
 * Keeps the child views in a vector in drawing order, paints them into a back buffer made on first
 * need, and routes pointer, wheel and key input to them. Areas given to invalidRect and the areas
 * of dirty views are gathered at idle, merged by mergeRegions and repainted region by region by
 * drawRegion, after which the platform frame is told to show each region. Input handling keeps
 * three plain pointers (pressed, hovered and focused view) that forgetPointers clears when a view
 * leaves. ViewHold keeps a view alive across a handler call. An open menu overlay takes every kind
 * of input before any view sees it.
 */
#include "CFrame.h"

#include <algorithm>
#include <cstring>

#include "CBitmap.h"
#include "CDrawContext.h"
#include "COptionMenu.h"
#include "MenuOverlay.h"
#include "VSTGUIEditorInterface.h"

namespace {

// Holds a view across a handler that may remove it from the frame.
class ViewHold {
 public:
  // Takes a reference for the life of the hold, so a view that is removed and forgotten inside its
  // own handler is released only after that handler returns.
  explicit ViewHold(CView* held) : view(held) { view->remember(); }
  ~ViewHold() { view->forget(); }
  ViewHold(const ViewHold&) = delete;
  ViewHold& operator=(const ViewHold&) = delete;

 private:
  CView* view;
};

// Both answers accept the press; only kMouseEventHandled also makes the view receive the moves and
// the release in onMouseDown.
bool answered(CMouseEventResult result) {
  return result == kMouseEventHandled || result == kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

}  // namespace

// Only the width and height of the given rectangle are kept, moved to the origin because views
// keep frame coordinates: (100, 50, 500, 350) becomes (0, 0, 400, 300).
CFrame::CFrame(const CRect& frameSize, void* parentWindow, VSTGUIEditorInterface* frameEditor)
    : CView(CRect(0, 0, frameSize.width(), frameSize.height())),
      systemWindow(parentWindow),
      editor(frameEditor),
      overlay(std::make_unique<hv::gui::MenuOverlay>(*this)) {
  frame = this;
  platform = hv::gui::createPlatformFrame(*this, parentWindow);
}

// The overlay is closed and the platform frame destroyed before the views are released, so no
// window message reaches a view that is being removed.
CFrame::~CFrame() {
  overlay->close();
  platform.reset();  // no window messages from here on
  removeAll(true);
  frame = nullptr;
}

// Null and already held views are refused with false; a new view goes on top and is marked dirty
// so that the next idle draws it.
bool CFrame::addView(CView* view) {
  if (view == nullptr || isChild(view)) return false;
  views.push_back(view);
  view->attached(this);
  view->setDirty(true);
  return true;
}

// The view's area is invalidated so that what lay beneath it is repainted at the next idle. The
// input pointers are cleared before removed is called, so no later event is routed to the view.
bool CFrame::removeView(CView* view, bool withForget) {
  auto found = std::find(views.begin(), views.end(), view);
  if (found == views.end()) return false;
  views.erase(found);
  invalidRect(view->getViewSize());
  forgetPointers(view);
  view->removed(this);
  if (withForget) view->forget();
  return true;
}

// The vector is swapped out first, so the frame already holds no views while the removed callbacks
// run, and the loop walks its own list.
void CFrame::removeAll(bool withForget) {
  std::vector<CView*> removing;
  removing.swap(views);
  for (CView* view : removing) {
    forgetPointers(view);
    view->removed(this);
    if (withForget) view->forget();
  }
  invalidRect(size);
}

void CFrame::forgetPointers(const CView* view) {
  if (mouseDownView == view) mouseDownView = nullptr;
  if (hoverView == view) hoverView = nullptr;
  if (focusView == view) focusView = nullptr;
}

bool CFrame::isChild(const CView* view) const {
  return std::find(views.begin(), views.end(), view) != views.end();
}

CView* CFrame::getView(int32_t index) const {
  if (index < 0 || index >= getNbViews()) return nullptr;
  return views[static_cast<size_t>(index)];
}

// Walks from the end because later views are drawn above, so the first hit is the topmost one;
// hidden views are never returned.
CView* CFrame::getViewAt(const CPoint& where, bool mouseEnabledOnly) const {
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    CView* view = *it;
    if (!view->isVisible() || (mouseEnabledOnly && !view->getMouseEnabled())) continue;
    if (view->getViewSize().pointInside(where)) return view;
  }
  return nullptr;
}

void CFrame::setBackgroundColor(const CColor& color) {
  backgroundColor = color;
  invalidRect(size);
}

// Areas are cut to the frame: on a frame 400 wide, (390, 0, 420, 10) becomes (390, 0, 400, 10); an
// area wholly outside becomes empty and is dropped.
void CFrame::invalidRect(const CRect& rect) {
  CRect area = rect;
  area.bound(size);
  if (!area.isEmpty()) pendingRects.push_back(area);
}

COffscreenContext* CFrame::getBackBuffer() {
  ensureBackBuffer();
  return backBuffer.get();
}

// A zero-sized frame gets no buffer, and a failed creation leaves backBuffer null; both return
// false. The full paint happens only once per buffer and covers every pending area, so those are
// cleared.
bool CFrame::ensureBackBuffer() {
  if (size.isEmpty()) return false;
  if (!backBuffer) {
    backBuffer = hv::gui::createOffscreenContext(size.width(), size.height());
    backBufferComplete = false;
  }
  if (!backBuffer || backBufferComplete) return false;
  backBufferComplete = true;
  drawRegion(backBuffer.get(), size, true);
  pendingRects.clear();
  if (platform) platform->invalidate(size);
  return true;
}

// Every view draws under the clip of the whole region, and the clip is set again after each one in
// case the view changed it. markClean is false when the frame draws into a context other than the
// back buffer, so idle still sees those views as dirty.
void CFrame::drawRegion(CDrawContext* context, const CRect& region, bool markClean) {
  context->setClipRect(region);
  context->setFillColor(backgroundColor);
  context->fillRect(region);
  if (pBackground != nullptr) pBackground->draw(context, size);
  for (CView* view : views) {
    if (!view->isVisible() || !view->getViewSize().rectOverlap(region)) continue;
    view->draw(context);
    context->setClipRect(region);
    if (markClean) view->setDirty(false);
  }
  if (overlay->isOpen() && overlay->bounds().rectOverlap(region)) overlay->draw(context);
  context->resetClipRect();
}

// Repeats until a pass merges nothing: overlapping pairs are united first; only when none remain
// does each visible view unite every region it touches into the first of them, and any merge
// restarts the scan. Example: (0, 0, 10, 10) and (20, 0, 30, 10) do not overlap, but a view at (5,
// 0, 25, 10) touches both, so they become (0, 0, 30, 10).
std::vector<CRect> CFrame::mergeRegions(std::vector<CRect> rects) const {
  // Overlapping areas become one, and so do areas that share a view: every
  // view is then drawn at most once per idle (meters advance once per redraw).
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (rects[i].rectOverlap(rects[j])) {
          rects[i].unite(rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
    for (size_t v = 0; v < views.size() && !merged; ++v) {
      if (!views[v]->isVisible()) continue;
      const CRect& area = views[v]->getViewSize();
      // The index equal to rects.size() stands for no region touched yet.
      size_t first = rects.size();
      for (size_t i = 0; i < rects.size(); ++i) {
        if (!area.rectOverlap(rects[i])) continue;
        if (first == rects.size()) {
          first = i;
        } else {
          rects[first].unite(rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
          merged = true;
          break;
        }
      }
    }
  }
  return rects;
}

// A nested call made while this one runs returns at once. Without a back buffer nothing is drawn
// and invalid areas keep collecting for a later idle.
void CFrame::idle() {
  if (inIdle) return;
  inIdle = true;
  // A first full drawing is this idle's redraw: no view advances twice.
  if (!ensureBackBuffer() && backBuffer) {
    std::vector<CRect> rects;
    rects.swap(pendingRects);
    for (CView* view : views) {
      if (!view->isDirty()) continue;
      CRect area = view->getViewSize();
      area.bound(size);
      if (!area.isEmpty()) rects.push_back(area);
      // A hidden dirty view still has its area repainted, which uncovers what lay beneath; its
      // flag is cleared here because drawRegion skips hidden views and would never clean it.
      if (!view->isVisible()) view->setDirty(false);
    }
    for (const CRect& region : mergeRegions(std::move(rects))) {
      drawRegion(backBuffer.get(), region, true);
      if (platform) platform->invalidate(region);
    }
  }
  inIdle = false;
}

void CFrame::draw(CDrawContext* context) { drawRegion(context, size, false); }

// Copies the overlap of both sizes row by row, honouring each stride. Example: a 400 by 300 buffer
// into a 500 by 200 target copies 200 rows of 1600 bytes and leaves the rest of the target as it
// was.
bool CFrame::render(uint32_t* pixels, int32_t width, int32_t height, int32_t strideBytes) {
  ensureBackBuffer();
  if (!backBuffer || pixels == nullptr || width <= 0 || height <= 0) return false;
  const uint32_t* source = backBuffer->pixels();
  int32_t rows = std::min(height, backBuffer->getHeight());
  auto rowBytes = static_cast<size_t>(std::min(width, backBuffer->getWidth())) * sizeof(uint32_t);
  for (int32_t y = 0; y < rows; ++y) {
    const auto* from = reinterpret_cast<const unsigned char*>(source) +
                       static_cast<ptrdiff_t>(y) * backBuffer->stride();
    auto* to = reinterpret_cast<unsigned char*>(pixels) + static_cast<ptrdiff_t>(y) * strideBytes;
    std::memcpy(to, from, rowBytes);
  }
  return true;
}

// hoverView is cleared before the exit is reported, and the exit always comes before the entry of
// the new view.
void CFrame::updateHover(CPoint& where, const CButtonState& buttons) {
  CView* under = getViewAt(where, true);
  if (under == hoverView) return;
  if (CView* left = hoverView) {
    hoverView = nullptr;
    ViewHold hold(left);
    left->onMouseExited(where, buttons);
  }
  hoverView = under;
  if (under != nullptr) {
    ViewHold hold(under);
    under->onMouseEntered(where, buttons);
  }
}

// Indices count down from the top; when a handler removes views the vector shrinks, and an index
// now past its end is skipped rather than read.
template <typename Handler>
bool CFrame::forEachViewUnder(const CPoint& where, Handler handler) {
  // Topmost first; a handler may remove views, so the index is checked anew.
  for (auto index = static_cast<ptrdiff_t>(views.size()) - 1; index >= 0; --index) {
    if (index >= static_cast<ptrdiff_t>(views.size())) continue;
    CView* view = views[static_cast<size_t>(index)];
    if (!view->isVisible() || !view->getMouseEnabled() || !view->getViewSize().pointInside(where))
      continue;
    ViewHold hold(view);
    if (handler(view)) return true;
  }
  return false;
}

// During a drag, any further press goes to the dragging view without a hit test. Otherwise the
// first view that answers takes the focus; the isChild check leaves focus and drag alone when the
// handler removed its own view. When no view answers, the result is kMouseEventNotHandled.
CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons) {
  if (overlay->isOpen()) {
    overlay->mouseDown(where, buttons);
    return kMouseEventHandled;
  }
  updateHover(where, buttons);
  if (mouseDownView != nullptr) {
    // Another button during a drag belongs to the dragging view.
    ViewHold hold(mouseDownView);
    return mouseDownView->onMouseDown(where, buttons);
  }
  CMouseEventResult result = kMouseEventNotHandled;
  forEachViewUnder(where, [&](CView* view) {
    result = view->onMouseDown(where, buttons);
    if (!answered(result)) return false;
    if (isChild(view)) {
      focusView = view;
      if (result == kMouseEventHandled) mouseDownView = view;
    }
    return true;
  });
  return answered(result) ? result : kMouseEventNotHandled;
}

// During a drag the pressed view gets every move, even outside its area; otherwise the hovered
// view does.
CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons) {
  if (overlay->isOpen()) {
    overlay->mouseMoved(where, buttons);
    return kMouseEventHandled;
  }
  updateHover(where, buttons);
  CView* target = mouseDownView != nullptr ? mouseDownView : hoverView;
  if (target == nullptr) return kMouseEventNotHandled;
  ViewHold hold(target);
  return target->onMouseMoved(where, buttons);
}

// mouseDownView is cleared before the release handler runs, and hover is updated only after it, so
// leaving and entering views that the drag passed over are reported once the drag has ended.
CMouseEventResult CFrame::onMouseUp(CPoint& where, const CButtonState& buttons) {
  if (overlay->isOpen()) {
    overlay->mouseUp(where, buttons);
    return kMouseEventHandled;
  }
  CMouseEventResult result = kMouseEventNotHandled;
  if (CView* view = mouseDownView) {
    mouseDownView = nullptr;
    ViewHold hold(view);
    result = view->onMouseUp(where, buttons);
  }
  updateHover(where, buttons);
  return result;
}

// The exited view gets the point (-1, -1), which lies outside every view, and no buttons.
void CFrame::onMouseLeave() {
  if (overlay->isOpen()) overlay->mouseLeft();
  if (CView* left = hoverView) {
    hoverView = nullptr;
    CPoint where(-1, -1);
    CButtonState none = 0;
    ViewHold hold(left);
    left->onMouseExited(where, none);
  }
}

// An open overlay swallows the wheel. The point is copied because updateHover takes a non-const
// point. Otherwise true only when some view under the pointer took the wheel.
bool CFrame::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) {
  if (overlay->isOpen()) return true;
  CPoint point = where;
  updateHover(point, buttons);
  return forEachViewUnder(where,
                          [&](CView* view) { return view->onWheel(where, distance, buttons); });
}

// -1 means the view did not take the key; only then is the focused view asked, and never a second
// time when it is also the hovered view.
int32_t CFrame::routeKey(VstKeyCode& keyCode, int32_t (CView::*handler)(VstKeyCode&)) {
  // The view under the pointer first, then the one last pressed.
  int32_t result = -1;
  if (CView* view = hoverView) {
    ViewHold hold(view);
    result = (view->*handler)(keyCode);
  }
  if (result == -1 && focusView != nullptr && focusView != hoverView) {
    CView* view = focusView;
    ViewHold hold(view);
    result = (view->*handler)(keyCode);
  }
  return result;
}

int32_t CFrame::onKeyDown(VstKeyCode& keyCode) {
  if (overlay->isOpen()) return overlay->keyDown(keyCode);
  return routeKey(keyCode, &CView::onKeyDown);
}

// An open overlay swallows key releases by answering 1, while key presses are passed to it.
int32_t CFrame::onKeyUp(VstKeyCode& keyCode) {
  if (overlay->isOpen()) return 1;
  return routeKey(keyCode, &CView::onKeyUp);
}

void CFrame::beginEdit(int32_t tag) {
  if (editor != nullptr) editor->beginEdit(tag);
}

void CFrame::endEdit(int32_t tag) {
  if (editor != nullptr) editor->endEdit(tag);
}

// Without an editor, knobs drag in linear mode.
int32_t CFrame::getKnobMode() const { return editor != nullptr ? editor->getKnobMode() : kLinearMode; }

// A native menu is tried only outside scripted input; when there is no platform frame or it does
// not show the menu, the menu opens as the overlay at the same rectangle.
void CFrame::popupMenu(COptionMenu* menu) {
  if (menu == nullptr) return;
  if (scriptedDepth == 0 && platform && platform->popupMenu(*menu, menu->getViewSize())) return;
  overlay->open(menu, menu->getViewSize());
}

// Measures with the back buffer's context, creating it and painting everything once if needed, and
// leaves that context set to the given font; 0 when there is no buffer.
int32_t CFrame::getStringWidth(const char* text, const CFontDesc* font) {
  ensureBackBuffer();
  if (!backBuffer) return 0;
  backBuffer->setFont(font);
  return backBuffer->getStringWidth(text);
}

bool CFrame::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CFrame") == 0) ||
         CView::isTypeOf(className);
}
