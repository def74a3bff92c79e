// Windows smoke test of the toolkit: a frame window inside a top-level
// window, native input messages, GDI+ decoding, scaling, drawing and painting.
// Run under wine with a display (xvfb-run); exits 0 when every check passed.
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "CBitmap.h"
#include "CFrame.h"
#include "CKnob.h"
#include "COptionMenu.h"
#include "CParamDisplay.h"
#include "CSwitches.h"
#include "VSTGUIEditorInterface.h"

namespace {

// A two-state switch image, 24 x 48: dark grey on top, green below.
const unsigned char kSwitchPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x30, 0x08, 0x06, 0x00, 0x00, 0x00, 0x0B, 0x88, 0xBA,
    0xA3, 0x00, 0x00, 0x00, 0x37, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0xED, 0xCD, 0x31, 0x11, 0x00,
    0x30, 0x08, 0x04, 0x30, 0x24, 0x55, 0xC2, 0x4B, 0xA9, 0xD4, 0x3A, 0xA3, 0x2A, 0x18, 0xB8, 0xCB,
    0x90, 0x39, 0x95, 0xA4, 0x27, 0x95, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0xC1, 0x92, 0xE0, 0xBC,
    0xDB, 0x93, 0x04, 0x02, 0x81, 0x40, 0x20, 0x10, 0x08, 0x96, 0x04, 0x1F, 0x09, 0x0B, 0x20, 0x08,
    0x5A, 0x09, 0x4B, 0x37, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Counts reports and open edits: edits rises on beginEdit and falls on endEdit, so 0 after a
// gesture means each begin was paired with an end. Returning true from takesFocusOnHover turns on
// the hover focus rule checked in main.
class SmokeEditor : public VSTGUIEditorInterface, public CControlListener {
 public:
  void valueChanged(CControl*) override { ++reports; }
  void beginEdit(int32_t) override { ++edits; }
  void endEdit(int32_t) override { --edits; }
  bool takesFocusOnHover() const override { return true; }
  int reports = 0;
  int edits = 0;
};

// A view whose press fails with an exception, as a failing allocation or a
// menu command would.
class ThrowingView : public CView {
 public:
  using CView::CView;
  CMouseEventResult onMouseDown(CPoint&, const CButtonState&) override {
    throw std::runtime_error("press failed");
  }
};

// Counted by check; main exits with 0 only while this stays 0.
int failures = 0;

void check(bool condition, const char* what) {
  std::printf("%s %s\n", condition ? "ok  " : "FAIL", what);
  if (!condition) ++failures;
}

// Drains the thread's message queue, then calls the frame's idle, which is where pending redraws
// are drawn; rounds are ten milliseconds apart.
void pump(CFrame* frame, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    frame->idle();
    Sleep(10);
  }
}

// Button and move messages carry client coordinates.
LPARAM clientPoint(int x, int y) { return MAKELPARAM(x, y); }

// WM_MOUSEWHEEL and WM_NCHITTEST carry screen coordinates, so the client point is converted first.
LPARAM screenPoint(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return MAKELPARAM(point.x, point.y);
}

// Renders the whole frame into a fresh buffer and masks off the alpha byte, so results compare
// with 0xRRGGBB values.
uint32_t renderedPixel(CFrame* frame, int x, int y) {
  const CRect& size = frame->getViewSize();
  std::vector<uint32_t> pixels(static_cast<size_t>(size.width() * size.height()));
  frame->render(pixels.data(), size.width(), size.height(), size.width() * 4);
  return pixels[static_cast<size_t>(y * size.width() + x)] & 0xFFFFFF;
}

// The rendered frame as a 32-bit BMP, for a look at GDI+'s drawing.
void writeBmp(CFrame* frame, const char* path) {
  const CRect& size = frame->getViewSize();
  std::vector<uint32_t> pixels(static_cast<size_t>(size.width() * size.height()));
  frame->render(pixels.data(), size.width(), size.height(), size.width() * 4);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = size.width();
  // A negative height marks the rows as top-down, the order render writes them in.
  info.biHeight = -size.height();
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  BITMAPFILEHEADER file{};
  // The two-byte BMP file signature.
  file.bfType = 0x4D42;
  // Pixels follow straight after the two headers, with no palette.
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size() * 4);
  if (FILE* out = std::fopen(path, "wb")) {
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info, sizeof(info), 1, out);
    std::fwrite(pixels.data(), 4, pixels.size(), out);
    std::fclose(out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  WNDCLASSEXW topClass{};
  topClass.cbSize = sizeof(topClass);
  // DefWindowProcW is enough for the host window, because input is sent straight to the frame's
  // child window.
  topClass.lpfnWndProc = DefWindowProcW;
  topClass.hInstance = GetModuleHandleW(nullptr);
  topClass.lpszClassName = L"HvGuiSmokeHost";
  RegisterClassExW(&topClass);
  HWND top = CreateWindowExW(0, L"HvGuiSmokeHost", L"HV toolkit smoke test",
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 340, 260, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  check(top != nullptr, "host window");

  SmokeEditor editor;
  auto* frame = new CFrame(CRect(0, 0, 300, 200), top, &editor);
  frame->setBackgroundColor(CColor{40, 48, 60, 255});
  // The frame makes its own window as the host window's child, and that window's client area must
  // match the 300 x 200 view.
  HWND child = GetWindow(top, GW_CHILD);
  RECT client{};
  GetClientRect(child, &client);
  check(child != nullptr && client.right == 300 && client.bottom == 200, "frame window 300 x 200");

  auto* image = new CBitmap(kSwitchPng, sizeof(kSwitchPng));
  check(image->getWidth() == 24 && image->getHeight() == 48, "PNG decoded by GDI+");
  // Scaled to 36 x 72, so each of the two stacked states fills the 36 x 36 button.
  auto scaled = image->createScaledImage(36, 72);
  check(scaled != nullptr, "scaled copy");
  image->setPlatformImage(std::move(scaled));
  check(image->getWidth() == 36 && image->getHeight() == 72, "scaled copy in place");
  auto* button = new COnOffButton(CRect(20, 20, 56, 56), &editor, 1, image);
  image->forget();
  frame->addView(button);
  auto* knob = new CKnob(CRect(100, 20, 160, 80), &editor, 2);
  knob->setValue(0.5f);
  frame->addView(knob);
  auto* display = new CParamDisplay(CRect(20, 100, 160, 124), nullptr, 1);
  display->setBackColor(CColor{64, 64, 64, 255});
  display->setValue(0.25f);
  frame->addView(display);
  auto* menu = new COptionMenu(CRect(200, 20, 260, 36), &editor, 1000);
  menu->addEntry("Save Preset...");
  menu->addSeparator();
  menu->addEntry("About", -1, COptionMenu::kChecked);
  frame->addView(menu);
  UpdateWindow(top);
  // Ten rounds of messages and idle produce the first paint before any pixel check.
  pump(frame, 10);

  check(renderedPixel(frame, 30, 30) == 0x404040, "switch drawn off");
  SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, clientPoint(30, 30));
  SendMessageW(child, WM_LBUTTONUP, 0, clientPoint(30, 30));
  // One click reports once, and its begin and end cancel out, leaving edits at 0.
  check(button->getValue() == 1.0f && editor.reports == 1 && editor.edits == 0,
        "click toggles the switch once");
  // The new state is drawn only at the next idle, hence the pump before the pixel check.
  pump(frame, 2);
  check(renderedPixel(frame, 30, 30) == 0x30C060, "switch drawn on after idle");

  // 240 is two notches of 120, so 0.5 plus 2 x 0.025 gives 0.55. Then 60 is below one notch and
  // leaves the value as it was.
  SendMessageW(child, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), screenPoint(child, 130, 50));
  check(knob->getValue() > 0.5499f && knob->getValue() < 0.5501f, "two wheel notches");
  SendMessageW(child, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), screenPoint(child, 130, 50));
  check(knob->getValue() > 0.5499f && knob->getValue() < 0.5501f, "half a notch is no turn");
  // The move puts the pointer over the knob, so the arrow key goes to it: 0.55 + 0.025 = 0.575.
  SendMessageW(child, WM_MOUSEMOVE, 0, clientPoint(130, 50));
  SendMessageW(child, WM_KEYDOWN, VK_UP, 0);
  check(knob->getValue() > 0.5749f && knob->getValue() < 0.5751f, "arrow key over the knob");
  // Dragging up 20 pixels, from y 50 to 30, adds 0.1 (0.575 to 0.675), and the window must hold
  // the capture while the button is down.
  SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, clientPoint(130, 50));
  SendMessageW(child, WM_MOUSEMOVE, MK_LBUTTON, clientPoint(130, 30));
  check(GetCapture() == child, "mouse captured during a drag");
  SendMessageW(child, WM_LBUTTONUP, 0, clientPoint(130, 30));
  check(knob->getValue() > 0.6749f && knob->getValue() < 0.6751f && editor.edits == 0,
        "drag of 20 pixels");

  // Runs the focus check only if the top window can take the focus on this display; otherwise the
  // check is skipped, not failed.
  SetFocus(top);
  if (GetFocus() == top) {
    SendMessageW(child, WM_NCHITTEST, 0, screenPoint(child, 10, 10));
    check(GetFocus() == child, "hover takes the focus from the host window");
  } else {
    std::printf("skip focus rule: the host window cannot take the focus here\n");
  }

  pump(frame, 3);
  // Forces a synchronous paint so GetPixel reads what the window shows. CLR_INVALID means the
  // screen can't be read here, and then the check is skipped.
  RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(child);
  COLORREF shown = GetPixel(dc, 30, 30);
  ReleaseDC(child, dc);
  if (shown != CLR_INVALID)
    check(shown == RGB(0x30, 0xC0, 0x60), "window shows the back buffer");

  // The view at 20..60 x 140..180 is clear of the switch. Pressing it must neither let the
  // exception out of SendMessageW nor leave the capture set.
  frame->addView(new ThrowingView(CRect(20, 140, 60, 180)));
  bool escaped = false;
  try {
    SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, clientPoint(30, 150));
  } catch (...) {
    escaped = true;
  }
  check(!escaped && GetCapture() != child, "an exception stays inside the window procedure");
  // After the failure, the switch turned on earlier must toggle back to 0 on a click.
  SendMessageW(child, WM_LBUTTONUP, 0, clientPoint(30, 150));
  SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, clientPoint(30, 30));
  SendMessageW(child, WM_LBUTTONUP, 0, clientPoint(30, 30));
  check(button->getValue() == 0.0f, "the window works on after it");

  // With a path argument, a menu press at 210,28 (inside 200..260 x 20..36) is scripted, an idle
  // draws the result, and the frame is saved as a BMP.
  if (argc > 1) {
    CFrame::ScriptedInput scripted(*frame);
    CPoint where(210, 28);
    frame->onMouseDown(where, kLButton);
    frame->idle();
    writeBmp(frame, argv[1]);
  }

  // Releasing the frame must destroy its child window as well.
  frame->forget();
  check(!IsWindow(child), "frame window gone with the frame");
  DestroyWindow(top);
  std::printf("%s\n", failures == 0 ? "gui smoke: all checks passed" : "gui smoke: FAILED");
  return failures == 0 ? 0 : 1;
}
