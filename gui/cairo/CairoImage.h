// A cairo image surface (ARGB32, premultiplied) as a toolkit image.
#pragma once

#include <cairo.h>

#include "../Platform.h"

namespace hv::gui {

class CairoImage : public PlatformImage {
 public:
  // Takes over one reference to the surface.
  explicit CairoImage(cairo_surface_t* surface);
  ~CairoImage() override;
  CairoImage(const CairoImage&) = delete;
  CairoImage& operator=(const CairoImage&) = delete;

  int width() const override;
  int height() const override;
  std::unique_ptr<PlatformImage> scaledCopy(int newWidth, int newHeight) const override;
  uint32_t pixelAt(int x, int y) const override;

  cairo_surface_t* surface() const { return imageSurface; }

 private:
  cairo_surface_t* imageSurface;
};

}  // namespace hv::gui
