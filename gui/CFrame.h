// The top view: holds the views in drawing order (later ones above), draws
// them into its back buffer and dispatches input to them.
//
// Drawing happens only at idle: views that changed (isDirty) and areas given
// to invalidRect are redrawn with the background and every view that lies
// under or over them, each view at most once per idle, and then shown. So a
// view that turns transparent or hidden leaves what lies beneath.
//
// Input comes from the frame window on Windows, or from anyone driving the
// offscreen frame (tests, hv-host through HvEditorAccess): press, release,
// move, leave, wheel and key, in frame coordinates.
// - A press goes to the topmost visible, mouse-enabled view under it; one
//   that does not handle it passes it to the next below. A view that answers
//   kMouseEventHandled receives the moves and the release of that press.
// - Entering and leaving views is reported on every move, also during a drag.
// - The wheel goes to the view under the pointer; keys to the view under the
//   pointer, then to the view last pressed.
// - While a menu overlay is open it takes all input.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CColor.h"
#include "CView.h"
#include "Platform.h"

class CFontDesc;
class COffscreenContext;
class COptionMenu;
class VSTGUIEditorInterface;

namespace hv::gui {
class MenuOverlay;
}

class CFrame : public CView {
 public:
  // systemWindow: the host's parent window (Windows: an HWND; the frame
  // window becomes its child; null for an offscreen frame). Linux frames are
  // always offscreen.
  CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);
  ~CFrame() override;

  // The frame takes over the caller's reference; removeView forgets it.
  bool addView(CView* view);
  bool removeView(CView* view, bool withForget = true);
  void removeAll(bool withForget = true);
  bool isChild(const CView* view) const;
  int32_t getNbViews() const { return static_cast<int32_t>(views.size()); }
  CView* getView(int32_t index) const;
  // Topmost visible view under the point (mouse-enabled ones only if asked).
  CView* getViewAt(const CPoint& where, bool mouseEnabledOnly = false) const;

  VSTGUIEditorInterface* getEditor() const { return editor; }
  void* getSystemWindow() const { return systemWindow; }
  // Shown where the background image does not reach.
  void setBackgroundColor(const CColor& color);

  // Redraws what changed into the back buffer and shows it.
  void idle();
  // An area to repaint at the next idle.
  void invalidRect(const CRect& rect);
  // Draws everything into the context (not the back buffer).
  void draw(CDrawContext* context) override;
  // Copies what the frame shows (the state after the last idle; the first
  // call draws everything) into 32-bit premultiplied ARGB pixels. The part
  // that both sizes share is copied; false without a back buffer.
  bool render(uint32_t* pixels, int32_t width, int32_t height, int32_t strideBytes);
  COffscreenContext* getBackBuffer();

  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
  // The pointer left the frame.
  void onMouseLeave();
  bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
  int32_t onKeyDown(VstKeyCode& keyCode) override;
  int32_t onKeyUp(VstKeyCode& keyCode) override;
  bool isTypeOf(const char* className) const override;

  CView* getFocusView() const { return focusView; }
  void setFocusView(CView* view) { focusView = view; }
  CView* getMouseDownView() const { return mouseDownView; }

  // From controls, passed to the editor.
  void beginEdit(int32_t tag);
  void endEdit(int32_t tag);
  int32_t getKnobMode() const;

  // Pops the menu up at its button: natively where the window has native
  // menus and the input is not scripted, else as the overlay.
  void popupMenu(COptionMenu* menu);
  hv::gui::MenuOverlay& getMenuOverlay() { return *overlay; }
  int32_t getStringWidth(const char* text, const CFontDesc* font);

  // While one exists, menus pop up as the overlay (scripted input must not
  // start a modal native menu that waits for a person).
  class ScriptedInput {
   public:
    explicit ScriptedInput(CFrame& frame) : owner(frame) { ++owner.scriptedDepth; }
    ~ScriptedInput() { --owner.scriptedDepth; }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

   private:
    CFrame& owner;
  };

 private:
  // Offers the visible, mouse-enabled views under a point to `handler`,
  // topmost first, until it returns true; true when one did.
  template <typename Handler>
  bool forEachViewUnder(const CPoint& where, Handler handler);
  int32_t routeKey(VstKeyCode& keyCode, int32_t (CView::*handler)(VstKeyCode&));
  // Creates the back buffer and draws everything once; true when it just did.
  bool ensureBackBuffer();
  void drawRegion(CDrawContext* context, const CRect& region, bool markClean);
  std::vector<CRect> mergeRegions(std::vector<CRect> rects) const;
  void updateHover(CPoint& where, const CButtonState& buttons);
  void forgetPointers(const CView* view);

  void* systemWindow;
  VSTGUIEditorInterface* editor;
  std::vector<CView*> views;
  std::unique_ptr<hv::gui::PlatformFrame> platform;
  std::unique_ptr<COffscreenContext> backBuffer;
  std::unique_ptr<hv::gui::MenuOverlay> overlay;
  std::vector<CRect> pendingRects;
  CColor backgroundColor = kBlackCColor;
  bool backBufferComplete = false;
  bool inIdle = false;
  int32_t scriptedDepth = 0;
  CView* mouseDownView = nullptr;
  CView* hoverView = nullptr;
  CView* focusView = nullptr;
};
