/*
 * Counts live GdiplusUse objects under one mutex so that GDI+ starts with the first and shuts down
 * with the last; it also converts UTF-8 text to wide strings.
 */
#include "Gdiplus.h"

#include "base/Text.h"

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
    // A failed startup leaves started false, so running reports false and shutdown is skipped.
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

std::wstring widen(const char* utf8) { return utf8 == nullptr ? std::wstring() : fromUtf8(utf8); }

}  // namespace hv::gui
