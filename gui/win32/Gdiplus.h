// GDI+ for the toolkit: started by the first user (a frame or an image) and
// shut down after the last is gone, so never from DllMain and never while a
// GDI+ object of ours still exists. Fonts are made per text and dropped at
// once, so none outlives it either.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <string>

namespace hv::gui {

class GdiplusUse {
 public:
  GdiplusUse();
  ~GdiplusUse();
  GdiplusUse(const GdiplusUse&) = delete;
  GdiplusUse& operator=(const GdiplusUse&) = delete;
  // Whether GDI+ runs (startup can fail on a broken system).
  bool running() const;
};

std::wstring widen(const char* utf8);

}  // namespace hv::gui
