// The editor in a real top-level window: its HWND is the parent handed to
// effEditOpen, input goes as window messages to the editor's child window
// (or through HvEditorAccess when the editor made none), and the picture
// comes from HvEditorAccess where offered, else from the window itself.
// This file holds the window and the run; the input, the dialog answers and
// the picture are in EditorWindowInput.cpp, EditorDialogs.cpp and
// EditorPicture.cpp.
#include <string>
#include <vector>

#include "Editor.h"
#include "EditorWindowParts.h"

namespace hv::host::app {

namespace {

constexpr wchar_t kWindowClass[] = L"HvHostEditorWindow";
// The menu timer fires every 50 ms, so pending menu keys are offered again and again until a menu
// shows.
constexpr UINT_PTR kMenuTimer = 1;
constexpr UINT kMenuTimerMilliseconds = 50;
// Each idle sleeps this long after pumping, so the two idles after every script event take at
// least 30 ms.
constexpr DWORD kIdleMilliseconds = 15;

// Handles only the menu timer and WM_CLOSE. Closing the window by hand is ignored, and the
// script's end closes it through DestroyWindow.
LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kMenuTimer) {
    deliverMenuKeys();
    return 0;
  }
  if (message == WM_CLOSE) return 0;  // the script decides when it ends
  return DefWindowProcW(window, message, wParam, lParam);
}

// Dispatches every waiting message for any window of this thread without blocking, and returns
// once the queue is empty.
void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Owns a 400 by 300 captioned window that has no resize border. The destructor destroys the window
// and pumps once, so the destroy messages are handled before runEditor returns.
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
  // Sets the outer size so that the client area, not the frame, is width by height. The caption
  // and borders are added on top.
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

}  // namespace

int runEditor(Instance& instance, const Options& options, std::ostream& out, std::ostream& err) {
  if (!instance.hasEditor()) {
    err << "hv-host: the effect has no editor\n";
    return 1;
  }
  // Created first, so it is already watching during applyScale, opening and the script, and stays
  // alive until runEditor returns.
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
  // This size comes from before opening. It is read again after effEditOpen and once more before
  // the picture is taken.
  if (const std::optional<EditorRect> rect = instance.editorRect()) {
    host.fitClient(rect->width(), rect->height());
  }
  ShowWindow(host.window(), SW_SHOWNORMAL);
  UpdateWindow(host.window());
  pumpMessages();

  // Records before this index belong to earlier steps, and printAutomation skips them.
  const size_t firstRecord = instance.context().records().size();
  // An editor that changes its size asks the host to follow.
  HWND hostWindow = host.window();
  instance.context().setListener([hostWindow](const CallbackRecord& record) {
    // The record's index carries the new width and its value the new height. Requests with zero or
    // negative sizes are ignored.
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
  // Menu key names that keyCodeOf does not know are dropped silently, because the parser does not
  // check them.
  for (const std::string& name : options.menuKeys) {
    if (const std::optional<KeyCode> code = keyCodeOf(name)) {
      pendingMenuKeys.push_back(windowsKey(code->virtualKey, code->character));
    }
  }
  SetTimer(host.window(), kMenuTimer, kMenuTimerMilliseconds, nullptr);

  // Pumps messages both before and after effEditIdle, so messages the idle posts are handled
  // within the same idle.
  auto idle = [&instance] {
    pumpMessages();
    instance.editorIdle();
    pumpMessages();
    Sleep(kIdleMilliseconds);
  };
  for (int i = 0; i < 5; ++i) idle();

  HvEditorAccess* access = instance.editorAccess();
  // The host window's first child is taken as the editor's window. Input goes there when it
  // exists, otherwise through HvEditorAccess. With neither, a non-empty script is reported, but
  // the run still goes on to the picture.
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
  // Stops the timer and clears leftover menu keys, so keys no menu took are not kept.
  KillTimer(host.window(), kMenuTimer);
  pendingMenuKeys.clear();

  int result = 0;
  std::vector<uint32_t> pixels;
  if (const std::optional<EditorRect> rect = instance.editorRect()) {
    width = rect->width();
    height = rect->height();
  }
  // Read again after the script. When access exists, its size replaces the editor rect's. Without
  // access, the client rect is used only when the editor gave no positive size.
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
  // Caps each side at 16384, so the buffer stays at most 16384 × 16384 pixels, 1 GiB.
  if (width > 0 && height > 0 && width <= 16384 && height <= 16384) {
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    if (access != nullptr) {
      captured = access->render(access->context, pixels.data(), width, height, width * 4) != 0;
    }
    if (!captured) {
      // Falls back to the window when there is no access or render returns 0. The host is first
      // raised and redrawn with all its children, so BitBlt copies pixels that are up to date.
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
  // The listener captures the host window's handle, and HostWindow destroys that window when it
  // leaves scope. So the listener is removed first.
  instance.context().setListener(nullptr);
  pumpMessages();
  printAutomation(instance.context().records(), firstRecord, out);
  // Dialog texts print last, after the automation lines.
  printDialogs();
  return result;
}

}  // namespace hv::host::app
