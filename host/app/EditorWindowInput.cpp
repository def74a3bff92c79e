// Input to the editor as window messages: mouse, wheel and keys, and the
// keys that pick an entry of a popup menu.
#include "EditorWindowParts.h"

namespace hv::host::app {

// runEditor fills this from --menu-keys before the script runs. deliverMenuKeys empties it after
// one delivery, and runEditor clears it at the end. It is a single global list shared by both.
std::vector<WORD> pendingMenuKeys;

// The VST navigation keys map straight to their Windows codes. Anything else goes through
// VkKeyScanW on the character, keeping the low byte, the virtual key, and dropping the shift state
// held in the high byte. It returns 0 when the character has no key in the current layout.
WORD windowsKey(int32_t virtualKey, int32_t character) {
  switch (virtualKey) {
    case VKEY_BACK: return VK_BACK;
    case VKEY_TAB: return VK_TAB;
    case VKEY_RETURN: return VK_RETURN;
    case VKEY_ESCAPE: return VK_ESCAPE;
    case VKEY_END: return VK_END;
    case VKEY_HOME: return VK_HOME;
    case VKEY_LEFT: return VK_LEFT;
    case VKEY_UP: return VK_UP;
    case VKEY_RIGHT: return VK_RIGHT;
    case VKEY_DOWN: return VK_DOWN;
    case VKEY_PAGEUP: return VK_PRIOR;
    case VKEY_PAGEDOWN: return VK_NEXT;
    default: break;
  }
  const SHORT scan = VkKeyScanW(static_cast<wchar_t>(character));
  return scan == -1 ? 0 : static_cast<WORD>(scan & 0xff);
}

void deliverMenuKeys() {
  // "#32768" is the window class of popup menus. Until a visible menu exists and keys are waiting,
  // this returns at once, so the 50 ms timer keeps retrying.
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu) || pendingMenuKeys.empty()) return;
  // The menu's own loop reads the keys from this thread's queue.
  for (WORD key : pendingMenuKeys) {
    // An lParam of 1 is a repeat count of one. 0xc0000001 also sets the previous-state and
    // transition bits that mark a key release.
    PostMessageW(menu, WM_KEYDOWN, key, 1);
    PostMessageW(menu, WM_KEYUP, key, static_cast<LPARAM>(0xc0000001u));
  }
  // Cleared after one delivery, so all the keys go to the first menu that shows.
  pendingMenuKeys.clear();
}

namespace {

// Keyboard state as GetKeyState sees it on this thread, for toolkits that
// ask for modifiers instead of reading them from the message.
void holdModifiers(int32_t buttons) {
  BYTE state[256];
  // Only this thread's keyboard state changes. If it cannot be read, nothing is set.
  if (!GetKeyboardState(state)) return;
  auto set = [&state](int key, bool down) { state[key] = down ? 0x80 : 0; };
  set(VK_SHIFT, (buttons & kHvShift) != 0);
  set(VK_LSHIFT, (buttons & kHvShift) != 0);
  set(VK_CONTROL, (buttons & kHvControl) != 0);
  set(VK_LCONTROL, (buttons & kHvControl) != 0);
  set(VK_MENU, (buttons & kHvAlt) != 0);
  set(VK_LMENU, (buttons & kHvAlt) != 0);
  set(VK_LBUTTON, (buttons & kHvLeftButton) != 0);
  set(VK_RBUTTON, (buttons & kHvRightButton) != 0);
  SetKeyboardState(state);
}

// Alt has no MK_ bit, so it reaches the editor only through holdModifiers. The double-click bit is
// never passed on.
WPARAM mouseKeys(int32_t buttons) {
  WPARAM keys = 0;
  if ((buttons & kHvLeftButton) != 0) keys |= MK_LBUTTON;
  if ((buttons & kHvRightButton) != 0) keys |= MK_RBUTTON;
  if ((buttons & kHvMiddleButton) != 0) keys |= MK_MBUTTON;
  if ((buttons & kHvShift) != 0) keys |= MK_SHIFT;
  if ((buttons & kHvControl) != 0) keys |= MK_CONTROL;
  return keys;
}

// Packs x and y as signed 16-bit words, x in the low word, so negative coordinates keep their
// sign. Values beyond 16 bits wrap.
LPARAM point(int x, int y) {
  return static_cast<LPARAM>(static_cast<WORD>(static_cast<short>(x)) |
                             (static_cast<DWORD>(static_cast<WORD>(static_cast<short>(y))) << 16));
}

}  // namespace

void WindowInput::mouseDown(int x, int y, int32_t buttons) {
  holdModifiers(buttons);
  // A right-button bit selects the right-button messages even when the left bit is also set.
  const bool right = (buttons & kHvRightButton) != 0;
  const bool twice = (buttons & kHvDoubleClick) != 0;
  const UINT message = right ? (twice ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                             : (twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
  SendMessageW(target, message, mouseKeys(buttons), point(x, y));
}

void WindowInput::mouseUp(int x, int y, int32_t buttons) {
  const bool right = (buttons & kHvRightButton) != 0;
  // Both buttons are dropped from the state sent with the release, so the up message reports no
  // button held. All modifiers are then let go.
  const int32_t remaining = buttons & ~(kHvLeftButton | kHvRightButton);
  holdModifiers(remaining);
  SendMessageW(target, right ? WM_RBUTTONUP : WM_LBUTTONUP, mouseKeys(remaining), point(x, y));
  holdModifiers(0);
}

void WindowInput::mouseMove(int x, int y, int32_t buttons) {
  holdModifiers(buttons);
  SendMessageW(target, WM_MOUSEMOVE, mouseKeys(buttons), point(x, y));
}

void WindowInput::mouseLeave() { SendMessageW(target, WM_MOUSELEAVE, 0, 0); }

void WindowInput::wheel(int x, int y, int delta, int32_t buttons) {
  holdModifiers(buttons);
  POINT screen{x, y};
  ClientToScreen(target, &screen);  // wheel messages carry screen coordinates
  const WPARAM wParam = mouseKeys(buttons) |
                        (static_cast<WPARAM>(static_cast<WORD>(static_cast<short>(delta))) << 16);
  SendMessageW(target, WM_MOUSEWHEEL, wParam, point(screen.x, screen.y));
  holdModifiers(0);
}

void WindowInput::key(int32_t character, int32_t virtualKey, int32_t modifiers) {
  // Turns VST modifier bits back into HvInputButtons bits for holdModifiers, the inverse of
  // keyModifiers in EditorScript.cpp.
  const int32_t held = ((modifiers & MODIFIER_SHIFT) != 0 ? kHvShift : 0) |
                       ((modifiers & MODIFIER_COMMAND) != 0 ? kHvControl : 0) |
                       ((modifiers & MODIFIER_ALTERNATE) != 0 ? kHvAlt : 0);
  holdModifiers(held);
  const WORD key = windowsKey(virtualKey, character);
  SetFocus(target);
  SendMessageW(target, WM_KEYDOWN, key, 1);
  // Only keys that type a character get WM_CHAR. Navigation keys send just the down and up
  // messages.
  if (character != 0) SendMessageW(target, WM_CHAR, static_cast<WPARAM>(character), 1);
  SendMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xc0000001u));
  holdModifiers(0);
}

}  // namespace hv::host::app
