#include "tests/support/SkinImage.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace hv::test {
namespace {

struct Reader {
  const unsigned char* bytes;
  size_t size;
  size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<Reader*>(closure);
  if (reader->size - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

SkinImage::SkinImage(platform::ResourceData data) {
  if (!data) return;
  Reader reader{data.bytes, data.size};
  adopt(cairo_image_surface_create_from_png_stream(readChunk, &reader));
}

SkinImage::SkinImage(const std::string& path) { adopt(cairo_image_surface_create_from_png(path.c_str())); }

void SkinImage::adopt(cairo_surface_t* surface) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  surface_ = surface;
  width_ = cairo_image_surface_get_width(surface);
  height_ = cairo_image_surface_get_height(surface);
}

SkinImage::~SkinImage() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

Rgba SkinImage::at(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t pixel;
  std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + x * 4, sizeof pixel);
  const int a = static_cast<int>(pixel >> 24);
  auto channel = [&](int shift) {
    const int premultiplied = static_cast<int>((pixel >> shift) & 0xffu);
    return a == 0 ? 0 : (premultiplied * 255 + a / 2) / a;
  };
  return {channel(16), channel(8), channel(0), a};
}

SkinImage loadSkin(const char* name) { return SkinImage(platform::findResource(name)); }

}  // namespace hv::test
