// The seam between the portable toolkit and its drawing backend (cairo on
// Linux, GDI+ on Windows). Exactly one backend is linked; each implements the
// factory functions below and casts images back to its own type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "CGeometry.h"

class CFrame;
class COffscreenContext;
class COptionMenu;

namespace hv::gui {

// A decoded image, 32-bit ARGB.
class PlatformImage {
 public:
  virtual ~PlatformImage() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // A new 32-bit ARGB image of the given size holding this one stretched over
  // its whole area with the backend's default interpolation; null when a
  // size is below 1.
  virtual std::unique_ptr<PlatformImage> scaledCopy(int newWidth, int newHeight) const = 0;
  // Pixel as 0xAARRGGBB, not premultiplied; 0 outside the image.
  virtual uint32_t pixelAt(int x, int y) const = 0;
};

// Null when the bytes are no PNG the backend can decode.
std::unique_ptr<PlatformImage> decodePngImage(const unsigned char* bytes, size_t size);

// Drawing surface of the given size over its own pixels, cleared to
// transparent black.
std::unique_ptr<COffscreenContext> createOffscreenContext(int width, int height);

// The window side of a frame.
class PlatformFrame {
 public:
  virtual ~PlatformFrame() = default;
  // The given part of the back buffer has changed: show it.
  virtual void invalidate(const CRect& rect) = 0;
  // Pops the menu up natively beside the button and carries out the pick
  // before returning; false where there are no native menus (the frame then
  // shows its own overlay).
  virtual bool popupMenu(COptionMenu& menu, const CRect& buttonRect) = 0;
};

// A child window of parentWindow on Windows (none when parentWindow is null);
// an offscreen frame on Linux.
std::unique_ptr<PlatformFrame> createPlatformFrame(CFrame& frame, void* parentWindow);

// Per-thread OLE for the editor's lifetime (Windows); nothing elsewhere.
// Ended only by the thread that started it, and only if it did start.
class OleScope {
 public:
  OleScope();
  ~OleScope();
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;
  bool started() const { return startedOnThread != 0; }

 private:
  unsigned long startedOnThread = 0;
};

}  // namespace hv::gui
