// The editor in a real top-level window: its HWND is the parent handed to
// effEditOpen, input goes as window messages to the editor's child window
// (or through HvEditorAccess when the editor made none), and the picture
// comes from HvEditorAccess where offered, else from the window itself.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Editor.h"
#include "base/Text.h"
#include "EditorScript.h"

namespace hv::host::app {

namespace {

constexpr wchar_t kWindowClass[] = L"HvHostEditorWindow";
constexpr UINT_PTR kMenuTimer = 1;
constexpr UINT kMenuTimerMilliseconds = 50;
constexpr DWORD kIdleMilliseconds = 15;

// Keys for the next popup menu; the timer hands them to it once it shows.
std::vector<WORD> pendingMenuKeys;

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
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu) || pendingMenuKeys.empty()) return;
  // The menu's own loop reads the keys from this thread's queue.
  for (WORD key : pendingMenuKeys) {
    PostMessageW(menu, WM_KEYDOWN, key, 1);
    PostMessageW(menu, WM_KEYUP, key, static_cast<LPARAM>(0xc0000001u));
  }
  pendingMenuKeys.clear();
}

LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kMenuTimer) {
    deliverMenuKeys();
    return 0;
  }
  if (message == WM_CLOSE) return 0;  // the script decides when it ends
  return DefWindowProcW(window, message, wParam, lParam);
}

void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class HostWindow {
 public:
  HostWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = hostWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    handle = CreateWindowExW(0, kWindowClass, L"hv-host", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                             300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~HostWindow() {
    if (handle != nullptr) DestroyWindow(handle);
    pumpMessages();
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND window() const { return handle; }
  void fitClient(int width, int height) {
    RECT bounds{0, 0, width, height};
    AdjustWindowRectEx(&bounds, kStyle, FALSE, 0);
    SetWindowPos(handle, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  HWND handle = nullptr;
};

// Keyboard state as GetKeyState sees it on this thread, for toolkits that
// ask for modifiers instead of reading them from the message.
void holdModifiers(int32_t buttons) {
  BYTE state[256];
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

WPARAM mouseKeys(int32_t buttons) {
  WPARAM keys = 0;
  if ((buttons & kHvLeftButton) != 0) keys |= MK_LBUTTON;
  if ((buttons & kHvRightButton) != 0) keys |= MK_RBUTTON;
  if ((buttons & kHvMiddleButton) != 0) keys |= MK_MBUTTON;
  if ((buttons & kHvShift) != 0) keys |= MK_SHIFT;
  if ((buttons & kHvControl) != 0) keys |= MK_CONTROL;
  return keys;
}

LPARAM point(int x, int y) {
  return static_cast<LPARAM>(static_cast<WORD>(static_cast<short>(x)) |
                             (static_cast<DWORD>(static_cast<WORD>(static_cast<short>(y))) << 16));
}

class WindowInput : public InputSink {
 public:
  explicit WindowInput(HWND target) : target(target) {}
  void mouseDown(int x, int y, int32_t buttons) override {
    holdModifiers(buttons);
    const bool right = (buttons & kHvRightButton) != 0;
    const bool twice = (buttons & kHvDoubleClick) != 0;
    const UINT message = right ? (twice ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                               : (twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    SendMessageW(target, message, mouseKeys(buttons), point(x, y));
  }
  void mouseUp(int x, int y, int32_t buttons) override {
    const bool right = (buttons & kHvRightButton) != 0;
    const int32_t remaining = buttons & ~(kHvLeftButton | kHvRightButton);
    holdModifiers(remaining);
    SendMessageW(target, right ? WM_RBUTTONUP : WM_LBUTTONUP, mouseKeys(remaining), point(x, y));
    holdModifiers(0);
  }
  void mouseMove(int x, int y, int32_t buttons) override {
    holdModifiers(buttons);
    SendMessageW(target, WM_MOUSEMOVE, mouseKeys(buttons), point(x, y));
  }
  void mouseLeave() override { SendMessageW(target, WM_MOUSELEAVE, 0, 0); }
  void wheel(int x, int y, int delta, int32_t buttons) override {
    holdModifiers(buttons);
    POINT screen{x, y};
    ClientToScreen(target, &screen);  // wheel messages carry screen coordinates
    const WPARAM wParam = mouseKeys(buttons) |
                          (static_cast<WPARAM>(static_cast<WORD>(static_cast<short>(delta))) << 16);
    SendMessageW(target, WM_MOUSEWHEEL, wParam, point(screen.x, screen.y));
    holdModifiers(0);
  }
  void key(int32_t character, int32_t virtualKey, int32_t modifiers) override {
    const int32_t held = ((modifiers & MODIFIER_SHIFT) != 0 ? kHvShift : 0) |
                         ((modifiers & MODIFIER_COMMAND) != 0 ? kHvControl : 0) |
                         ((modifiers & MODIFIER_ALTERNATE) != 0 ? kHvAlt : 0);
    holdModifiers(held);
    const WORD key = windowsKey(virtualKey, character);
    SetFocus(target);
    SendMessageW(target, WM_KEYDOWN, key, 1);
    if (character != 0) SendMessageW(target, WM_CHAR, static_cast<WPARAM>(character), 1);
    SendMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xc0000001u));
    holdModifiers(0);
  }

 private:
  HWND target;
};

std::wstring windowText(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1023);
  return buffer;
}

// The plug-ins' message boxes and file dialogs are modal on this thread and
// would stop the script. A watcher on its own thread answers them as the
// Linux host does: message boxes OK, file dialogs with the given path or
// cancel, and remembers their texts for printing.
class DialogWatcher {
 public:
  DialogWatcher(const Options& options)
      : uiThread(GetCurrentThreadId()),
        savePath(fromUtf8(options.answerSave)),
        openPath(fromUtf8(options.answerOpen)),
        worker([this] { watch(); }) {}
  ~DialogWatcher() {
    stopping = true;
    worker.join();
  }
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  std::vector<std::string> answered() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen;
  }

 private:
  // Windows numbers a message box's text 0xffff; wine numbers it 100.
  static constexpr int kMessageTextIds[] = {0xffff, 100};
  static constexpr int kFileNameBox = 0x47c;     // the explorer-style name box
  static constexpr int kOldFileNameEdit = 0x480;

  void watch() {
    while (!stopping) {
      EnumThreadWindows(uiThread, &DialogWatcher::visit, reinterpret_cast<LPARAM>(this));
      Sleep(50);
    }
  }

  static BOOL CALLBACK visit(HWND window, LPARAM self) {
    reinterpret_cast<DialogWatcher*>(self)->answer(window);
    return TRUE;
  }

  void answer(HWND dialog) {
    wchar_t className[32] = {};
    GetClassNameW(dialog, className, 31);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(dialog) ||
        dialog == lastAnswered) {
      return;
    }
    const std::wstring caption = windowText(dialog);
    HWND nameBox = GetDlgItem(dialog, kFileNameBox);
    if (nameBox == nullptr) nameBox = GetDlgItem(dialog, kOldFileNameEdit);
    std::string line;
    WPARAM button = IDOK;
    if (nameBox != nullptr) {
      const bool saving = caption.find(L"Save") != std::wstring::npos;
      const std::wstring& path = saving ? savePath : openPath;
      line = std::string(saving ? "save dialog \"" : "open dialog \"") + toUtf8(caption) + "\": ";
      if (path.empty()) {
        button = IDCANCEL;
        line += "cancelled";
      } else {
        SetWindowTextW(nameBox, path.c_str());
        line += "answered \"" + toUtf8(path) + "\"";
      }
    } else {
      std::wstring text;
      for (int id : kMessageTextIds) {
        if (HWND label = GetDlgItem(dialog, id)) {
          text = windowText(label);
          break;
        }
      }
      line = "message box \"" + toUtf8(caption) + "\": \"" + toUtf8(text) + "\": OK";
    }
    lastAnswered = dialog;
    PostMessageW(dialog, WM_COMMAND, button, 0);
    std::lock_guard<std::mutex> lock(mutex);
    seen.push_back(line);
  }

  const DWORD uiThread;
  const std::wstring savePath;
  const std::wstring openPath;
  std::atomic<bool> stopping{false};
  HWND lastAnswered = nullptr;
  std::mutex mutex;
  std::vector<std::string> seen;
  std::thread worker;
};

bool findPngEncoder(CLSID& clsid) {
  UINT count = 0, bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  std::vector<BYTE> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (lstrcmpW(encoders[i].MimeType, L"image/png") == 0) {
      clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

// The window's picture as ARGB pixels, for editors that cannot render themselves.
bool captureWindow(HWND window, int width, int height, std::vector<uint32_t>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC windowContext = GetDC(window);
  HDC memoryContext = CreateCompatibleDC(windowContext);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(windowContext, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool captured = false;
  if (bitmap != nullptr && bits != nullptr) {
    HGDIOBJ previous = SelectObject(memoryContext, bitmap);
    // What the window shows on screen, children included; a window hidden
    // from the screen can still print itself.
    captured = BitBlt(memoryContext, 0, 0, width, height, windowContext, 0, 0, SRCCOPY) != 0;
    if (!captured) captured = PrintWindow(window, memoryContext, PW_CLIENTONLY) != 0;
    const auto* data = static_cast<const uint32_t*>(bits);
    GdiFlush();
    pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height));
    for (uint32_t& pixel : pixels) pixel |= 0xff000000u;  // a window has no transparency
    SelectObject(memoryContext, previous);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  DeleteDC(memoryContext);
  ReleaseDC(window, windowContext);
  return captured;
}

}  // namespace

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height,
              int strideBytes) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool written = false;
  {
    Gdiplus::Bitmap bitmap(width, height, strideBytes, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(const_cast<uint32_t*>(pixels)));
    CLSID png;
    written = bitmap.GetLastStatus() == Gdiplus::Ok && findPngEncoder(png) &&
              bitmap.Save(fromUtf8(path).c_str(), &png, nullptr) == Gdiplus::Ok;
  }
  Gdiplus::GdiplusShutdown(token);
  return written;
}

int runEditor(Instance& instance, const Options& options, std::ostream& out, std::ostream& err) {
  if (!instance.hasEditor()) {
    err << "hv-host: the effect has no editor\n";
    return 1;
  }
  DialogWatcher dialogs(options);
  auto printDialogs = [&dialogs, &out] {
    for (const std::string& line : dialogs.answered()) out << "Dialog:     " << line << "\n";
  };
  if (options.scale > 0.0 && !applyScale(instance, options.scale, err)) return 1;
  HostWindow host;
  if (host.window() == nullptr) {
    err << "hv-host: cannot create the host window\n";
    return 1;
  }
  if (const std::optional<EditorRect> rect = instance.editorRect()) {
    host.fitClient(rect->width(), rect->height());
  }
  ShowWindow(host.window(), SW_SHOWNORMAL);
  UpdateWindow(host.window());
  pumpMessages();

  const size_t firstRecord = instance.context().records().size();
  // An editor that changes its size asks the host to follow.
  HWND hostWindow = host.window();
  instance.context().setListener([hostWindow](const CallbackRecord& record) {
    if (record.opcode == audioMasterSizeWindow && record.index > 0 && record.value > 0) {
      RECT bounds{0, 0, record.index, static_cast<LONG>(record.value)};
      AdjustWindowRectEx(&bounds, GetWindowLongW(hostWindow, GWL_STYLE), FALSE, 0);
      SetWindowPos(hostWindow, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  });
  instance.openEditor(host.window());
  int width = 0, height = 0;
  if (const std::optional<EditorRect> rect = instance.editorRect()) {
    width = rect->width();
    height = rect->height();
    host.fitClient(width, height);
  }
  for (const std::string& name : options.menuKeys) {
    if (const std::optional<KeyCode> code = keyCodeOf(name)) {
      pendingMenuKeys.push_back(windowsKey(code->virtualKey, code->character));
    }
  }
  SetTimer(host.window(), kMenuTimer, kMenuTimerMilliseconds, nullptr);

  auto idle = [&instance] {
    pumpMessages();
    instance.editorIdle();
    pumpMessages();
    Sleep(kIdleMilliseconds);
  };
  for (int i = 0; i < 5; ++i) idle();

  HvEditorAccess* access = instance.editorAccess();
  HWND editorWindow = GetWindow(host.window(), GW_CHILD);
  if (editorWindow != nullptr) {
    WindowInput input(editorWindow);
    runScript(options.script, input, idle);
  } else if (access != nullptr) {
    AccessInput input(*access);
    runScript(options.script, input, idle);
  } else if (!options.script.empty()) {
    err << "hv-host: the editor made no window to send input to\n";
  }
  for (int i = 0; i < 5; ++i) idle();
  KillTimer(host.window(), kMenuTimer);
  pendingMenuKeys.clear();

  int result = 0;
  std::vector<uint32_t> pixels;
  if (const std::optional<EditorRect> rect = instance.editorRect()) {
    width = rect->width();
    height = rect->height();
  }
  access = instance.editorAccess();
  if (access != nullptr) {
    int32_t accessWidth = 0, accessHeight = 0;
    access->getSize(access->context, &accessWidth, &accessHeight);
    width = accessWidth;
    height = accessHeight;
  } else {
    RECT client{};
    GetClientRect(host.window(), &client);
    if (width <= 0 || height <= 0) {
      width = client.right;
      height = client.bottom;
    }
  }
  bool captured = false;
  if (width > 0 && height > 0 && width <= 16384 && height <= 16384) {
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    if (access != nullptr) {
      captured = access->render(access->context, pixels.data(), width, height, width * 4) != 0;
    }
    if (!captured) {
      HWND shown = editorWindow != nullptr ? editorWindow : host.window();
      SetWindowPos(host.window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      RedrawWindow(host.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      pumpMessages();
      captured = captureWindow(shown, width, height, pixels);
    }
  }
  if (!captured) {
    err << "hv-host: cannot take the editor's picture\n";
    result = 1;
  } else if (!writePng(options.editorPng, pixels.data(), width, height, width * 4)) {
    err << "hv-host: cannot write " << options.editorPng << "\n";
    result = 1;
  } else {
    out << "Editor:     " << width << " x " << height << ", picture " << options.editorPng << "\n";
  }
  instance.closeEditor();
  instance.context().setListener(nullptr);
  pumpMessages();
  printAutomation(instance.context().records(), firstRecord, out);
  printDialogs();
  return result;
}

}  // namespace hv::host::app
