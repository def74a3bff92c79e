// The base of everything a frame shows. A view draws itself in frame
// coordinates inside its rectangle (`size`); the frame redraws it at its next
// idle once it is dirty, together with the background and every view that
// lies under or over that rectangle.
#pragma once

#include <cstdint>

#include "AEffect.h"
#include "CEvents.h"
#include "CGeometry.h"
#include "CReferenceCounter.h"

class CBitmap;
class CDrawContext;
class CFrame;

class CView : public CReferenceCounter {
 public:
  explicit CView(const CRect& size);
  ~CView() override;

  virtual void draw(CDrawContext* context);

  // Mouse handlers, positions in frame coordinates. A press the view does
  // not answer (kMouseEventNotHandled / NotImplemented) goes on to the view
  // below; kMouseEventHandled makes the view receive the moves and the
  // release of that press.
  virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
  virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
  virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
  virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
  virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
  // distance in wheel notches (positive away from the user); true when used.
  virtual bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons);
  // 1 when the key was used, -1 when not.
  virtual int32_t onKeyDown(VstKeyCode& keyCode);
  virtual int32_t onKeyUp(VstKeyCode& keyCode);

  virtual bool isDirty() const { return dirty; }
  virtual void setDirty(bool state = true) { dirty = state; }
  void invalid() { setDirty(true); }

  // A hidden view is neither drawn nor hit; showing or hiding repaints its area.
  virtual void setVisible(bool state);
  bool isVisible() const { return visible; }
  void setMouseEnabled(bool state) { mouseEnabled = state; }
  bool getMouseEnabled() const { return mouseEnabled; }

  const CRect& getViewSize() const { return size; }
  virtual void setViewSize(const CRect& newSize);
  CFrame* getFrame() const { return frame; }

  // Called by the frame when the view is added to it and taken out of it.
  virtual void attached(CFrame* parent) { frame = parent; }
  virtual void removed(CFrame* parent);

  // The view keeps a reference to its background.
  virtual void setBackground(CBitmap* background);
  CBitmap* getBackground() const { return pBackground; }

  // Class queries: true for the class's own name and those of its bases.
  virtual bool isTypeOf(const char* className) const;
  // A new view with the same settings (one reference, no frame); null where a
  // class does not offer copies.
  virtual CView* newCopy() const { return nullptr; }

 protected:
  // Copies settings, background reference included; the copy has no frame.
  CView(const CView& other);

  CRect size;
  CFrame* frame = nullptr;
  CBitmap* pBackground = nullptr;
  bool dirty = true;
  bool visible = true;
  bool mouseEnabled = true;
};
