/*
 * Decodes PNG skins, from embedded resource bytes or from a file, into a cairo image surface and
 * reads back pixels without premultiplication; the knob helpers sample a knob strip's arc to judge
 * where it lights. Resource bytes reach cairo through readChunk, which advances a Reader cursor,
 * and adopt keeps only a surface that decoded, so a failed image has width 0 and at() returns all
 * zeros.
 */
#include "tests/support/SkinImage.h"

#include <cairo.h>

#include <cmath>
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
  // A request for more bytes than remain ends in a read error, so a truncated PNG fails instead of
  // copying beyond `size`.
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
  // cairo hands back an error surface rather than null; it is destroyed here, leaving surface_
  // null and both sizes 0.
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
  // The pixel is read as one native 32-bit word with alpha in its top byte.
  std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + x * 4, sizeof pixel);
  const int a = static_cast<int>(pixel >> 24);
  auto channel = [&](int shift) {
    const int premultiplied = static_cast<int>((pixel >> shift) & 0xffu);
    // Undoes premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    return a == 0 ? 0 : (premultiplied * 255 + a / 2) / a;
  };
  return {channel(16), channel(8), channel(0), a};
}

double knobArcLuminance(const SkinImage& strip, int frame, double degrees) {
  double sum = 0.0;
  int count = 0;
  // Five angles from degrees - 4 to degrees + 4 times three radii: 15 samples around the centre
  // (32, 32) of that 64-row frame.
  for (double d = degrees - 4.0; d <= degrees + 4.0; d += 2.0) {
    const double a = d * 3.14159265358979323846 / 180.0;
    for (double r : {24.5, 25.0, 25.5}) {
      const int x = static_cast<int>(32.0 + r * std::sin(a));
      const int y = frame * 64 + static_cast<int>(32.0 - r * std::cos(a));
      sum += strip.at(x, y).luminance();
      ++count;
    }
  }
  return sum / count;
}

bool knobLitFromTheCentre(const SkinImage& strip) {
  constexpr int kMiddle = 50;
  constexpr int kLast = 100;
  // A strip with fewer than 101 frames counts as not lit from the centre.
  if (strip.height() < (kLast + 1) * 64) return false;
  const auto left = [&](int frame) { return knobArcLuminance(strip, frame, -90.0); };
  const auto right = [&](int frame) { return knobArcLuminance(strip, frame, 90.0); };
  return std::fabs(left(kMiddle) - right(kMiddle)) < 4.0 && left(0) > right(0) + kKnobArcLit &&
         right(kLast) > left(kLast) + kKnobArcLit;
}

SkinImage loadSkin(const char* name) { return SkinImage(platform::findResource(name)); }

}  // namespace hv::test
