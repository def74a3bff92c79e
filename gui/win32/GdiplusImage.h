// A GDI+ bitmap as a toolkit image.
#pragma once

#include <memory>

#include "../Platform.h"
#include "Gdiplus.h"

namespace hv::gui {

// Caches the size at construction, so width() and height() never call into GDI+.
class GdiplusImage : public PlatformImage {
 public:
  explicit GdiplusImage(std::unique_ptr<Gdiplus::Bitmap> bitmap);
  ~GdiplusImage() override;

  int width() const override { return imageWidth; }
  int height() const override { return imageHeight; }
  std::unique_ptr<PlatformImage> scaledCopy(int newWidth, int newHeight) const override;
  uint32_t pixelAt(int x, int y) const override;

  // The image keeps ownership, so the pointer is valid only while this object lives.
  Gdiplus::Bitmap* bitmap() const { return image.get(); }

 private:
  GdiplusUse gdiplus;  // outlives the bitmap below
  std::unique_ptr<Gdiplus::Bitmap> image;
  int imageWidth;
  int imageHeight;
};

}  // namespace hv::gui
