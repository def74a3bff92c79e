// The editor's picture: from its window where it cannot render itself, and
// written as PNG with GDI+.
#include <objidl.h>
#include <gdiplus.h>

#include "Editor.h"
#include "EditorWindowParts.h"
#include "base/Text.h"

namespace hv::host::app {
namespace {

// Asks GDI+ first for the size of its encoder list, then for the entries into a byte buffer of
// that size. Returns the CLSID of the entry whose MIME type is image/png. Gives false when the
// list is empty, either call fails or no PNG encoder is listed.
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

}  // namespace

// A negative height makes the DIB's rows run top to bottom, so the pixels come out in the row
// order and stride (width * 4) that writePng takes. `pixels` is filled whenever the bitmap exists,
// even when both copies failed, and the return value tells whether one succeeded.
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
    // Finishes pending GDI drawing before the DIB's memory is read.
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


bool writePng(const std::string& path, const uint32_t* pixels, int width, int height,
              int strideBytes) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  // GDI+ is started and shut down around each write, so callers need no set-up.
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool written = false;
  {
    // The inner scope destroys this Bitmap before GdiplusShutdown runs.
    Gdiplus::Bitmap bitmap(width, height, strideBytes, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(const_cast<uint32_t*>(pixels)));
    CLSID png;
    written = bitmap.GetLastStatus() == Gdiplus::Ok && findPngEncoder(png) &&
              bitmap.Save(fromUtf8(path).c_str(), &png, nullptr) == Gdiplus::Ok;
  }
  Gdiplus::GdiplusShutdown(token);
  return written;
}

}  // namespace hv::host::app
