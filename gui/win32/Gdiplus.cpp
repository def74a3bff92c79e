#include "Gdiplus.h"

#include <mutex>

namespace hv::gui {

namespace {

std::mutex sessionMutex;
int users = 0;
ULONG_PTR token = 0;
bool started = false;

}  // namespace

GdiplusUse::GdiplusUse() {
  std::lock_guard<std::mutex> lock(sessionMutex);
  if (users++ == 0) {
    Gdiplus::GdiplusStartupInput input;
    started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }
}

GdiplusUse::~GdiplusUse() {
  std::lock_guard<std::mutex> lock(sessionMutex);
  if (--users == 0 && started) {
    Gdiplus::GdiplusShutdown(token);
    started = false;
  }
}

bool GdiplusUse::running() const {
  std::lock_guard<std::mutex> lock(sessionMutex);
  return started;
}

std::wstring widen(const char* utf8) {
  if (utf8 == nullptr || utf8[0] == 0) return std::wstring();
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (length <= 1) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.resize(static_cast<size_t>(length - 1));
  return wide;
}

}  // namespace hv::gui
