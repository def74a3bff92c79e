// The frame window: a child of the host's window that shows the frame's back
// buffer, turns mouse, wheel and key messages into the frame's input, pops
// menus up natively and takes the keyboard focus as the editor asks.
#include <windows.h>

#include <windowsx.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../CDrawContext.h"
#include "../CFrame.h"
#include "../COptionMenu.h"
#include "../VSTGUIEditorInterface.h"
#include "Gdiplus.h"

namespace hv::gui {

namespace {

// Finds the module that holds this code from the address of this function; the unchanged-refcount
// flag means no FreeLibrary is owed.
HINSTANCE moduleInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&moduleInstance), &module);
  return module;
}

// Each library of the suite registers its own class; the module address in
// the name keeps two of them loaded in one host apart.
std::wstring className() {
  std::wstring name = L"HvFrame";
  auto address = reinterpret_cast<uintptr_t>(moduleInstance());
  // Appends the address as 16 hex digits, most significant first; for example, 0x180000000 gives
  // HvFrame0000000180000000.
  for (int shift = 60; shift >= 0; shift -= 4)
    name.push_back(L"0123456789ABCDEF"[(address >> shift) & 0xF]);
  return name;
}

// Gives the modifier keys held at the time of the current message; GetKeyState is negative while a
// key is down.
CButtonState modifierState() {
  CButtonState state = 0;
  if (GetKeyState(VK_SHIFT) < 0) state |= kShift;
  if (GetKeyState(VK_CONTROL) < 0) state |= kControl;
  if (GetKeyState(VK_MENU) < 0) state |= kAlt;
  return state;
}

// Reads the held mouse buttons from the MK_ flags that a mouse message carries in wParam.
CButtonState heldButtons(WPARAM wParam) {
  CButtonState state = 0;
  if ((wParam & MK_LBUTTON) != 0) state |= kLButton;
  if ((wParam & MK_MBUTTON) != 0) state |= kMButton;
  if ((wParam & MK_RBUTTON) != 0) state |= kRButton;
  return state;
}

// Listed navigation keys set virt; other keys map to a character, with capital letters lowered, so
// the A key gives 'a'. It returns false for keys with neither, and the caller then passes them to
// the default handler.
bool translateKey(WPARAM virtualKey, VstKeyCode& keyCode) {
  static const std::pair<WPARAM, unsigned char> keys[] = {
      {VK_BACK, VKEY_BACK},   {VK_TAB, VKEY_TAB},        {VK_RETURN, VKEY_RETURN},
      {VK_ESCAPE, VKEY_ESCAPE}, {VK_END, VKEY_END},      {VK_HOME, VKEY_HOME},
      {VK_LEFT, VKEY_LEFT},   {VK_UP, VKEY_UP},          {VK_RIGHT, VKEY_RIGHT},
      {VK_DOWN, VKEY_DOWN},   {VK_PRIOR, VKEY_PAGEUP},   {VK_NEXT, VKEY_PAGEDOWN}};
  keyCode = VstKeyCode{0, 0, 0};
  for (const auto& key : keys)
    if (key.first == virtualKey) keyCode.virt = key.second;
  if (keyCode.virt == 0) {
    // The top bit marks a dead key and is masked off, leaving only the character.
    UINT character = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_CHAR) & 0x7FFF;
    if (character == 0) return false;
    keyCode.character = static_cast<VstInt32>(character >= 'A' && character <= 'Z'
                                                  ? character - 'A' + 'a'
                                                  : character);
  }
  if (GetKeyState(VK_SHIFT) < 0) keyCode.modifier |= MODIFIER_SHIFT;
  if (GetKeyState(VK_MENU) < 0) keyCode.modifier |= MODIFIER_ALTERNATE;
  // Control is reported as the command modifier.
  if (GetKeyState(VK_CONTROL) < 0) keyCode.modifier |= MODIFIER_COMMAND;
  return true;
}

class FrameWindow;

// Registers the window class shared by this module's frame windows, counting its users: the first
// acquire registers it and the last release unregisters it.
class WindowClass {
 public:
  static bool acquire() {
    // Only the call that lifts users from zero registers the class; later callers get the stored
    // result.
    if (users++ == 0) {
      std::wstring name = className();
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.style = CS_DBLCLKS;
      windowClass.lpfnWndProc = procedure;
      windowClass.hInstance = moduleInstance();
      windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
      windowClass.lpszClassName = name.c_str();
      registered = RegisterClassExW(&windowClass) != 0;
    }
    return registered;
  }
  static void release() {
    if (--users == 0 && registered) {
      UnregisterClassW(className().c_str(), moduleInstance());
      registered = false;
    }
  }
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static inline int users = 0;
  static inline bool registered = false;
};

// A child window that shows the frame's back buffer and feeds the frame its input. The system
// reaches handle through WindowClass::procedure, which finds this object in the window's user
// data.
class FrameWindow : public PlatformFrame {
 public:
  FrameWindow(CFrame& owner, HWND parent) : frame(owner) {
    // Without a parent or a registered class no window is made; window stays null, and invalidate
    // and popupMenu then do nothing.
    if (parent == nullptr || !WindowClass::acquire()) return;
    classHeld = true;
    const CRect& size = frame.getViewSize();
    // this is passed as the creation parameter, and procedure stores it in the user data on
    // WM_NCCREATE, before later messages need it.
    window = CreateWindowExW(0, className().c_str(), L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                             size.width(), size.height(), parent, nullptr, moduleInstance(), this);
  }
  ~FrameWindow() override {
    if (window != nullptr) {
      // The user data is cleared first, so messages sent during DestroyWindow go to DefWindowProcW
      // instead of this object being torn down.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      DestroyWindow(window);
    }
    // Releases the class only when this object's acquire succeeded.
    if (classHeld) WindowClass::release();
  }
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  void invalidate(const CRect& rect) override {
    if (window == nullptr) return;
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    // FALSE skips the background erase, because paint covers the area from the back buffer.
    InvalidateRect(window, &area, FALSE);
  }

  bool popupMenu(COptionMenu& menu, const CRect& buttonRect) override;

  LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void paint(HWND hwnd);
  void press(HWND hwnd, CButtonState button, WPARAM wParam, LPARAM lParam, bool doubleClick);
  void releaseButton(WPARAM wParam, LPARAM lParam);
  void takeFocusFromAncestor(HWND hwnd);

  // Declared first, so GDI+ is started before and shut down after the other members.
  GdiplusUse gdiplus;
  CFrame& frame;
  HWND window = nullptr;
  bool classHeld = false;
  // Whether a TME_LEAVE request is pending; the system drops it after sending WM_MOUSELEAVE, so
  // the next move asks again.
  bool trackingLeave = false;
  // The last mouse position seen; it is used to end a drag when capture is taken away.
  CPoint lastPoint;
};

LRESULT CALLBACK WindowClass::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    // WM_NCCREATE is the first message that carries the creation parameters, so the owner is
    // stored here.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* owner = reinterpret_cast<FrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, or after the destructor cleared the user data, take
  // this path.
  if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // The system's code between the message loop and us is not C++: nothing
  // may unwind through it. What a message set off (a menu pick that saves a
  // preset, a drag, a paint) is dropped; a gesture it began lets the mouse go.
  try {
    return owner->handle(window, message, wParam, lParam);
  } catch (...) {
    if (GetCapture() == window) ReleaseCapture();
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

void FrameWindow::paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (COffscreenContext* buffer = frame.getBackBuffer()) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = buffer->getWidth();
    info.bmiHeader.biHeight = -buffer->getHeight();  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Copies the whole buffer to the window origin, with row 0 at the top; 32-bit BI_RGB ignores
    // the top byte of each word.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(buffer->getWidth()),
                      static_cast<DWORD>(buffer->getHeight()), 0, 0, 0,
                      static_cast<UINT>(buffer->getHeight()), buffer->pixels(), &info,
                      DIB_RGB_COLORS);
  }
  EndPaint(hwnd, &ps);
}

void FrameWindow::press(HWND hwnd, CButtonState button, WPARAM, LPARAM lParam, bool doubleClick) {
  // Capture keeps move and button-up messages coming here while the button is held, even outside
  // the window.
  SetCapture(hwnd);
  CPoint where(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  lastPoint = where;
  frame.onMouseDown(where, button | modifierState() | (doubleClick ? kDoubleClick : 0));
}

void FrameWindow::releaseButton(WPARAM wParam, LPARAM lParam) {
  CPoint where(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  lastPoint = where;
  // The released button is already gone from wParam, so only buttons still held are passed.
  frame.onMouseUp(where, heldButtons(wParam) | modifierState());
  // Capture is let go only when no button is held; releasing the left button while the right is
  // still down keeps it.
  if ((wParam & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)) == 0 && GetCapture() == window)
    ReleaseCapture();
}

// When the editor asks for focus on hover and the keyboard focus sits on one of this window's
// ancestors, the focus moves here; focus held anywhere else is left alone.
void FrameWindow::takeFocusFromAncestor(HWND hwnd) {
  VSTGUIEditorInterface* editor = frame.getEditor();
  if (editor == nullptr || !editor->takesFocusOnHover()) return;
  HWND focused = GetFocus();
  if (focused == nullptr || focused == hwnd) return;
  for (HWND ancestor = GetParent(hwnd); ancestor != nullptr; ancestor = GetParent(ancestor)) {
    if (ancestor == focused) {
      SetFocus(hwnd);
      return;
    }
  }
}

LRESULT FrameWindow::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Hit-testing arrives as the mouse moves over the window, so it serves as the hover signal;
    // the default hit-test result is still returned.
    case WM_NCHITTEST:
      takeFocusFromAncestor(hwnd);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is erased; paint covers it, so nothing is blanked
      // first.
      return 1;
    case WM_PAINT:
      paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(hwnd, kLButton, wParam, lParam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      press(hwnd, kRButton, wParam, lParam, message == WM_RBUTTONDBLCLK);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      press(hwnd, kMButton, wParam, lParam, message == WM_MBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      releaseButton(wParam, lParam);
      return 0;
    case WM_MOUSEMOVE: {
      // Requests leave tracking only once per entry into the window.
      if (!trackingLeave) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
        trackingLeave = TrackMouseEvent(&track) != FALSE;
      }
      CPoint where(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      lastPoint = where;
      frame.onMouseMoved(where, heldButtons(wParam) | modifierState());
      return 0;
    }
    case WM_MOUSELEAVE:
      trackingLeave = false;
      // While this window holds capture during a drag, leaving it is not reported to the frame.
      if (GetCapture() != hwnd) frame.onMouseLeave();
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away mid-drag (another window, a dialog): end the drag.
      if (reinterpret_cast<HWND>(lParam) != hwnd && frame.getMouseDownView() != nullptr) {
        CPoint where = lastPoint;
        frame.onMouseUp(where, 0);
      }
      return 0;
    case WM_MOUSEWHEEL: {
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Wheel messages carry screen coordinates; the frame expects client ones.
      ScreenToClient(hwnd, &screen);
      // Whole notches: a delta below 120 (a fine wheel) gives 0.
      auto distance = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
      CButtonState buttons = heldButtons(GET_KEYSTATE_WPARAM(wParam)) | modifierState();
      // Wheel input the frame does not use goes to DefWindowProcW, which passes it on to the
      // parent.
      if (frame.onWheel(CPoint(screen.x, screen.y), distance, buttons)) return 0;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
      VstKeyCode keyCode;
      if (translateKey(wParam, keyCode)) {
        // Only a result of 1 counts as handled; any other value falls through to the default
        // handler.
        int32_t used = message == WM_KEYDOWN ? frame.onKeyDown(keyCode) : frame.onKeyUp(keyCode);
        if (used == 1) return 0;
      }
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_GETDLGCODE:
      // Asks the dialog manager for the arrow keys, so they arrive as WM_KEYDOWN instead of moving
      // the focus.
      return DLGC_WANTARROWS;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// Builds the native menu; each command identifier stands for one entry of one
// (sub)menu, so that the pick reaches the menu that holds it.
void appendEntries(HMENU target, COptionMenu& menu,
                   std::vector<std::pair<COptionMenu*, int32_t>>& commands) {
  // Submenus are filled recursively, and all of them share one commands list.
  for (int32_t i = 0; i < menu.getNbEntries(); ++i) {
    if (menu.isSeparator(i)) {
      AppendMenuW(target, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring title = widen(menu.getEntry(i));
    // Checked and disabled entries keep their look in the native menu.
    UINT state = (menu.isCheckEntry(i) ? MF_CHECKED : 0u) | (menu.isEntryEnabled(i) ? 0u : MF_GRAYED);
    if (COptionMenu* submenu = menu.getSubMenu(i)) {
      HMENU popup = CreatePopupMenu();
      appendEntries(popup, *submenu, commands);
      // For MF_POPUP the submenu handle takes the identifier's place, and destroying the top menu
      // also destroys attached submenus.
      AppendMenuW(target, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(popup),
                  title.c_str());
      continue;
    }
    // The identifier is the 1-based position in commands, so the 0 that means no pick never names
    // an entry; the third plain entry gets 3 and maps back to commands[2].
    commands.emplace_back(&menu, i);
    AppendMenuW(target, MF_STRING | state, commands.size(), title.c_str());
  }
}

bool FrameWindow::popupMenu(COptionMenu& menu, const CRect& buttonRect) {
  if (window == nullptr) return false;
  std::vector<std::pair<COptionMenu*, int32_t>> commands;
  HMENU popup = CreatePopupMenu();
  appendEntries(popup, menu, commands);
  // The menu opens under the button's lower-left corner, in screen coordinates.
  POINT at{buttonRect.left, buttonRect.bottom};
  ClientToScreen(window, &at);
  // remember is called before the modal menu loop and forget after it, whether or not anything was
  // picked.
  menu.remember();
  // TPM_RETURNCMD returns the picked identifier instead of posting WM_COMMAND; TPM_NONOTIFY keeps
  // menu notifications away from handle.
  BOOL command = TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                at.x, at.y, 0, window, nullptr);
  DestroyMenu(popup);
  if (command > 0 && static_cast<size_t>(command) <= commands.size()) {
    const auto& picked = commands[static_cast<size_t>(command) - 1];
    // The pick goes to the (sub)menu that holds it, together with that menu's own entry index.
    menu.choose(picked.first, picked.second);
  }
  menu.forget();
  // Returns true whenever a native menu was shown, whether an entry was picked or not.
  return true;
}

// Offscreen frame of a Windows build (no parent window): drawing and input
// as on Linux, menus as the overlay.
class OffscreenFrame : public PlatformFrame {
 public:
  void invalidate(const CRect&) override {}
  bool popupMenu(COptionMenu&, const CRect&) override { return false; }

 private:
  // Keeps GDI+ running for the frame's lifetime, even though there is no window.
  GdiplusUse gdiplus;
};

}  // namespace

// A null parent gives a windowless frame; otherwise the result is a child of the given window.
std::unique_ptr<PlatformFrame> createPlatformFrame(CFrame& frame, void* parentWindow) {
  if (parentWindow == nullptr) return std::make_unique<OffscreenFrame>();
  return std::make_unique<FrameWindow>(frame, static_cast<HWND>(parentWindow));
}

}  // namespace hv::gui
